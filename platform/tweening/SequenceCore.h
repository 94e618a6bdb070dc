#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/tweening/TweenCore.h"

namespace Platform::Tweening::detail {

// A timeline of tweens, sequences and callbacks, each placed at a time of
// the sequence's play. Children are stepped in the order they were placed,
// so a child placed later reads what earlier children wrote in the same
// step. A sequence is built before its first step and plays forward only.
class SequenceCore final : public TweenCore {
public:
    explicit SequenceCore(std::int64_t createdFrame) : TweenCore(createdFrame) {}
    ~SequenceCore() override;

    // The end of the child that ends last, or of the last interval; read
    // afresh, so a child's delay or loops may be set after it was placed.
    double PlayDuration() const override;

    // Places a child at `at` seconds; the checks are the handle's.
    void Insert(double at, std::shared_ptr<TweenCore> child);
    // At the end of everything placed so far.
    void Append(std::shared_ptr<TweenCore> child);
    // At the time of the child placed last.
    void Join(std::shared_ptr<TweenCore> child);
    void AppendInterval(double seconds);

    // Whether `core` is this sequence or one that contains it.
    bool IsOrIsInside(const TweenCore* core) const;

protected:
    void Render(double position, bool end) override;
    void RenderComplete() override;
    void OnKilled() override;
    void OnAbandoned() override;

private:
    struct Child {
        double at;
        std::shared_ptr<TweenCore> core;
    };

    std::vector<Child> children;
    double intervalEnd = 0;
    double lastPlaced = 0;
};

// A call at a point of a sequence.
class CallbackCore final : public TweenCore {
public:
    CallbackCore(std::int64_t createdFrame, std::function<void()> callback)
        : TweenCore(createdFrame), callback(std::move(callback)) {}

    double PlayDuration() const override { return 0; }

protected:
    void Render(double, bool end) override {
        if (end && callback) std::exchange(callback, nullptr)();
    }

private:
    std::function<void()> callback;
};

}  // namespace Platform::Tweening::detail

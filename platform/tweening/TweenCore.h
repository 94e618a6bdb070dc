#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/tasks/Task.h"
#include "platform/tasks/TaskCompletionSource.h"

namespace Platform::Tweening::detail {

class SequenceCore;

// The state of one tween or sequence, shared by its handles, the runner that
// steps it (a root) or the sequence that contains it (a child).
//
// Time: a tween waits out its delay, then plays for PlayDuration() seconds.
// Its start values are taken when the play begins, not when it is made, so a
// tween appended to a sequence starts from wherever the tweens before it
// left the target.
class TweenCore {
public:
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;
    virtual ~TweenCore() = default;

    bool IsActive() const { return status == Status::Waiting || status == Status::Playing; }
    bool IsComplete() const { return status == Status::Completed; }
    // Whether any time has been counted for it, its delay included.
    bool HasStarted() const { return begun || elapsed > 0; }

    // Seconds of play after the delay; infinite for a tween that loops forever.
    virtual double PlayDuration() const = 0;
    double FullDuration() const { return delay + PlayDuration(); }
    double Delay() const { return delay; }
    void SetDelay(double seconds) { delay = seconds; }
    double Elapsed() const { return elapsed; }

    // Counts `delta` more seconds (a root, once per frame).
    void Advance(double delta) { GoTo(elapsed + delta); }
    // Shows the state `position` seconds after the start, its delay included,
    // and completes the tween when that is its end. Sequences only go forward.
    void GoTo(double position);
    // Stops where it is: no end value and no completion callback. Awaiters
    // go on.
    void Kill();
    // Jumps to the end, runs the completion callback. A tween that loops
    // forever ends at the end value of a forward cycle.
    void Complete();

    void SetOnComplete(std::function<void()> callback) { onComplete = std::move(callback); }
    // A tween of an engine object is killed at its first step after the
    // object is destroyed.
    void SetTarget(std::weak_ptr<const void> anchor) {
        target = std::move(anchor);
        hasTarget = true;
    }

    // Completes when the tween completes or is killed.
    Tasks::Task<void> CompletionTask();

    // The sequence that contains it (null once that sequence is gone), and
    // whether it was ever placed in one.
    SequenceCore* Parent() const { return parent; }
    bool IsNested() const { return nested; }
    void SetParent(SequenceCore* sequence) {
        parent = sequence;
        if (sequence != nullptr) nested = true;
    }
    std::int64_t CreatedFrame() const { return createdFrame; }

    // The engine is going: the tween ends without completing and its awaiters
    // are released, never resumed (the task layer's rule for work whose
    // producer is gone).
    void Abandon();

protected:
    explicit TweenCore(std::int64_t createdFrame) : createdFrame(createdFrame) {}

    // Takes the start values; once, when the play begins.
    virtual void OnBegin() {}
    // Shows the state `position` seconds into the play; `end` at its end.
    virtual void Render(double position, bool end) = 0;
    // Shows the end state for Complete.
    virtual void RenderComplete() { Render(PlayDuration(), true); }
    virtual void OnKilled() {}
    virtual void OnAbandoned() {}

private:
    enum class Status : std::uint8_t { Waiting, Playing, Completed, Killed };

    bool Begin();
    void Finish();
    void ReleaseAwaiters();

    Status status = Status::Waiting;
    bool begun = false;
    bool hasTarget = false;
    bool nested = false;
    double delay = 0;
    double elapsed = 0;
    std::int64_t createdFrame;
    SequenceCore* parent = nullptr;
    std::weak_ptr<const void> target;
    std::function<void()> onComplete;
    std::optional<Tasks::TaskCompletionSource<>> completion;
};

}  // namespace Platform::Tweening::detail

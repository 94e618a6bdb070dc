#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

#include "platform/engine/ui/Color.h"
#include "platform/engine/ui/Vector2.h"
#include "platform/engine/ui/Vector3.h"
#include "platform/tweening/AnimationCurve.h"
#include "platform/tweening/Ease.h"
#include "platform/tweening/TweenCore.h"

namespace Platform::Tweening {

// The value types a tween can move.
template <class T>
concept Tweenable = std::same_as<T, float> || std::same_as<T, Engine::Vector2> || std::same_as<T, Engine::Vector3> ||
    std::same_as<T, Engine::Color>;

namespace detail {

inline float Interpolate(float a, float b, float share) {
    return a + (b - a) * share;
}
inline Engine::Vector2 Interpolate(Engine::Vector2 a, Engine::Vector2 b, float share) {
    return Engine::Vector2::Lerp(a, b, share);
}
inline Engine::Vector3 Interpolate(Engine::Vector3 a, Engine::Vector3 b, float share) {
    return {Interpolate(a.x, b.x, share), Interpolate(a.y, b.y, share), Interpolate(a.z, b.z, share)};
}
inline Engine::Color Interpolate(Engine::Color a, Engine::Color b, float share) {
    return Engine::Color::Lerp(a, b, share);
}

// A tween of one value: its cycle, loops and ease; the value type lives in
// ValueTweenCore.
class ValueTweenBase : public TweenCore {
public:
    double CycleDuration() const { return cycle; }
    double PlayDuration() const override {
        if (cycle <= 0) return 0;
        if (loops < 0) return std::numeric_limits<double>::infinity();
        return cycle * loops;
    }
    int Loops() const { return loops; }

    void SetEase(Ease value) {
        ease = value;
        curve.reset();
    }
    void SetEase(AnimationCurve value) { curve = std::make_shared<const AnimationCurve>(std::move(value)); }
    // loops: -1 forever, 0 or 1 once, n > 1 n times.
    void SetLoops(int count, LoopType type) {
        loops = count == 0 ? 1 : count;
        loopType = type;
    }

protected:
    ValueTweenBase(std::int64_t createdFrame, double cycle) : TweenCore(createdFrame), cycle(cycle) {}

    // Shows the value at this share of the way (already eased).
    virtual void Apply(float share) = 0;

    void Render(double position, bool end) override { Apply(EasedShare(end ? EndProgress() : Progress(position))); }
    void RenderComplete() override { Apply(EasedShare(loops < 0 ? 1.0f : EndProgress())); }

private:
    // Progress through the current cycle, running back on the odd cycles of
    // a yoyo.
    float Progress(double position) const {
        double cycles = std::floor(position / cycle);
        double within = (position - cycles * cycle) / cycle;
        bool backward = loopType == LoopType::Yoyo && (static_cast<std::int64_t>(cycles) & 1) != 0;
        return static_cast<float>(backward ? 1.0 - within : within);
    }
    // A yoyo of an even number of cycles ends where it began.
    float EndProgress() const { return loopType == LoopType::Yoyo && loops % 2 == 0 ? 0.0f : 1.0f; }
    float EasedShare(float progress) const {
        if (!curve) return Evaluate(ease, progress);
        // The curve's keys span the whole tween, however long it is.
        float curveEnd = curve->EndTime();
        return curve->Evaluate(curveEnd > 0 ? progress * curveEnd : progress);
    }

    double cycle;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    std::shared_ptr<const AnimationCurve> curve;
};

template <Tweenable T>
class ValueTweenCore final : public ValueTweenBase {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    // From the getter's value when the play begins.
    ValueTweenCore(std::int64_t createdFrame, Getter getter, Setter setter, T end, double cycle)
        : ValueTweenBase(createdFrame, cycle), getter(std::move(getter)), setter(std::move(setter)), end(end) {}
    // From a fixed start value.
    ValueTweenCore(std::int64_t createdFrame, T start, Setter setter, T end, double cycle)
        : ValueTweenBase(createdFrame, cycle), setter(std::move(setter)), start(start), end(end) {}

protected:
    void OnBegin() override {
        if (getter) start = getter();
    }
    void Apply(float share) override {
        // The ends are exact, not the sum of a difference.
        if (share == 0.0f) {
            setter(start);
        } else if (share == 1.0f) {
            setter(end);
        } else {
            setter(Interpolate(start, end, share));
        }
    }

private:
    Getter getter;
    Setter setter;
    T start{};
    T end;
};

}  // namespace detail
}  // namespace Platform::Tweening

#pragma once

#include <functional>
#include <memory>

#include "platform/tweening/AnimationCurve.h"
#include "platform/tweening/Ease.h"
#include "platform/tweening/TweenHandle.h"
#include "platform/tweening/ValueTweenCore.h"

namespace Platform::Tweening {

// A handle of a tween of one value, made by the Tweens factory functions.
// Its settings are given before it begins to play (in the frame it is made):
//   Tweens::FadeAlpha(group, 0, 0.2f).SetEase(Ease::Linear).SetDelay(0.5f);
// The setters throw InvalidOperationException on an empty handle.
class Tween : public TweenHandle {
public:
    Tween() = default;

    // Out-quad unless set.
    Tween& SetEase(Ease ease);
    // The curve's keys, from 0 to its last key's time, are spread over each
    // cycle; the value moves by the curve's value as the share of the way.
    Tween& SetEase(AnimationCurve curve);
    // loops: -1 forever, 0 or 1 once, n > 1 n times (ArgumentOutOfRangeException
    // below -1). A yoyo cycle runs back to the start value.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Seconds before the play begins, counted like the play; the start value
    // is taken when the delay is over.
    Tween& SetDelay(float seconds);
    // Runs once when it completes; never when it is killed.
    Tween& OnComplete(std::function<void()> callback);

    // Jumps to `seconds` of its play (after the delay) and shows that state at
    // once; the end completes it. Not for a tween inside a sequence.
    Tween& Goto(float seconds);

    // Seconds of one cycle.
    float Duration() const;

private:
    friend class Tweens;
    explicit Tween(std::shared_ptr<detail::ValueTweenBase> value)
        : TweenHandle(std::static_pointer_cast<detail::TweenCore>(value)), value(value.get()) {}

    detail::ValueTweenBase& RequireValue() const;

    detail::ValueTweenBase* value = nullptr;  // the same object as core
};

}  // namespace Platform::Tweening

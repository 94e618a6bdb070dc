/*
 * Passes settings from a chainable handle to the value tween it points at. Each setter goes
 * through RequireValue, so an empty handle throws, and returns the same handle. The settings live
 * in the shared tween, so copies of the handle see them too.
 */
#include "platform/tweening/Tween.h"

#include <cmath>

#include "platform/runtime/Exceptions.h"

namespace Platform::Tweening {

detail::ValueTweenBase& Tween::RequireValue() const {
    Require();
    return *value;
}

Tween& Tween::SetEase(Ease ease) {
    RequireValue().SetEase(ease);
    return *this;
}

Tween& Tween::SetEase(AnimationCurve curve) {
    RequireValue().SetEase(std::move(curve));
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (loops < -1) throw Runtime::ArgumentOutOfRangeException("loops must be -1 (forever) or at least 0");
    RequireValue().SetLoops(loops, type);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (!std::isfinite(seconds))
        throw Runtime::ArgumentOutOfRangeException("A delay must be a finite number of seconds");
    RequireValue().SetDelay(seconds > 0 ? seconds : 0);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    RequireValue().SetOnComplete(std::move(callback));
    return *this;
}

Tween& Tween::Goto(float seconds) {
    detail::ValueTweenBase& tween = RequireValue();
    // An ended tween gets past this test, and GoTo then ignores it.
    if (tween.IsNested() && tween.IsActive())
        throw Runtime::InvalidOperationException("A tween inside a sequence is driven by its sequence");
    if (!std::isfinite(seconds)) throw Runtime::ArgumentOutOfRangeException("Goto needs a finite time");
    // The position includes the delay: with a delay of 2, Goto(0.5) goes to 2.5. A negative time
    // lands on the moment the play begins.
    tween.GoTo(tween.Delay() + (seconds > 0 ? seconds : 0));
    return *this;
}

float Tween::Duration() const {
    return value ? static_cast<float>(value->CycleDuration()) : 0.0f;
}

}  // namespace Platform::Tweening

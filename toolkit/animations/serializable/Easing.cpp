/*
 * Forwards each named curve to the tweening layer's Evaluate with one fixed Ease. No state is
 * kept, and x is passed on unclamped, so keeping it in 0..1 is up to the caller.
 */
#include "toolkit/animations/serializable/Easing.h"

#include "platform/tweening/Ease.h"

namespace Halvex::Animations {

using Platform::Tweening::Ease;
using Platform::Tweening::Evaluate;

float Easing::EaseOutQuad(float x) {
    return Evaluate(Ease::OutQuad, x);
}

float Easing::EaseInQuad(float x) {
    return Evaluate(Ease::InQuad, x);
}

float Easing::EaseInExpo(float x) {
    return Evaluate(Ease::InExpo, x);
}

float Easing::EaseInOutSine(float x) {
    return Evaluate(Ease::InOutSine, x);
}

float Easing::EaseOutBounce(float x) {
    return Evaluate(Ease::OutBounce, x);
}

float Easing::EaseInOutBounce(float x) {
    return Evaluate(Ease::InOutBounce, x);
}

}  // namespace Halvex::Animations

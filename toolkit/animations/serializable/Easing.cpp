#include "toolkit/animations/serializable/Easing.h"

#include <cmath>
#include <numbers>

namespace Halvex::Animations {

float Easing::EaseOutQuad(float x) {
    return 1.0f - (1.0f - x) * (1.0f - x);
}

float Easing::EaseInQuad(float x) {
    return x * x;
}

float Easing::EaseInExpo(float x) {
    return x == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * x - 10.0f);
}

float Easing::EaseInOutSine(float x) {
    return -(std::cos(std::numbers::pi_v<float> * x) - 1.0f) / 2.0f;
}

float Easing::EaseOutBounce(float x) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (x < 1.0f / d) return n * x * x;
    if (x < 2.0f / d) {
        x -= 1.5f / d;
        return n * x * x + 0.75f;
    }
    if (x < 2.5f / d) {
        x -= 2.25f / d;
        return n * x * x + 0.9375f;
    }
    x -= 2.625f / d;
    return n * x * x + 0.984375f;
}

float Easing::EaseInOutBounce(float x) {
    return x < 0.5f ? (1.0f - EaseOutBounce(1.0f - 2.0f * x)) / 2.0f : (1.0f + EaseOutBounce(2.0f * x - 1.0f)) / 2.0f;
}

}  // namespace Halvex::Animations

/*
 * Maps progress from 0 to 1 to an eased share with one formula per ease, keeping no state and not
 * clamping its input. The polynomial in-out eases and InOutBounce switch formula at 0.5, and both
 * bounce eases share one helper.
 */
#include "platform/tweening/Ease.h"

#include <cmath>
#include <numbers>

namespace Platform::Tweening {

namespace {
// Four arcs of one parabola, which meet at height 1. Since n is d squared, the first reaches 1 at
// t = 1 / d; the second is centred on 1.5 / d and dips to 0.75.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
}  // namespace

float Evaluate(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad: {
            float u = 1.0f - t;
            return 1.0f - u * u;
        }
        case Ease::InOutQuad: {
            if (t < 0.5f) return 2.0f * t * t;
            float u = -2.0f * t + 2.0f;
            return 1.0f - u * u / 2.0f;
        }
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            float u = 1.0f - t;
            return 1.0f - u * u * u;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4.0f * t * t * t;
            float u = -2.0f * t + 2.0f;
            return 1.0f - u * u * u / 2.0f;
        }
        case Ease::InExpo:
            // At 0 the power would give 2^-10, about 0.001, instead of 0.
            return t == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
        // The curves below reach their ends only up to rounding: the ends
        // are given exactly.
        case Ease::InOutSine:
            if (t == 1.0f) return 1.0f;
            return -(std::cos(std::numbers::pi_v<float> * t) - 1.0f) / 2.0f;
        case Ease::OutBounce:
            if (t == 1.0f) return 1.0f;
            return OutBounce(t);
        case Ease::InOutBounce:
            if (t == 1.0f) return 1.0f;
            // The first half is the bounce played backwards into 0 to 0.5, the second plays it
            // forwards into 0.5 to 1.
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    return t;
}

}  // namespace Platform::Tweening

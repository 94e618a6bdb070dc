#pragma once

namespace Halvex::Animations {

// The standard easing curves over x in 0..1: the tweening layer's eases
// (platform/tweening/Ease.h) under the names the animations use.
class Easing {
public:
    Easing() = delete;

    static float EaseOutQuad(float x);
    static float EaseInQuad(float x);
    static float EaseInExpo(float x);
    static float EaseInOutSine(float x);
    static float EaseOutBounce(float x);
    static float EaseInOutBounce(float x);
};

}  // namespace Halvex::Animations

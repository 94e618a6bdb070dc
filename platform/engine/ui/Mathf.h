#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace Platform::Engine {

// The scalar helpers of motion code: clamping, angle arithmetic in degrees
// and the critically damped smoothing step.
struct Mathf {
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float Rad2Deg = 57.29577951308232f;

    static constexpr float Clamp01(float value) { return value < 0 ? 0 : (value > 1 ? 1 : value); }

    // value wrapped into [0, length).
    static float Repeat(float value, float length) {
        return std::clamp(value - std::floor(value / length) * length, 0.0f, length);
    }

    // The shortest turn in degrees from `current` to `target`, in (-180, 180].
    static float DeltaAngle(float current, float target) {
        float delta = Repeat(target - current, 360.0f);
        if (delta > 180.0f) delta -= 360.0f;
        return delta;
    }

    // `current` turned towards `target` along the shortest arc by at most
    // maxDelta degrees; the target itself once within reach.
    static float MoveTowardsAngle(float current, float target, float maxDelta) {
        const float delta = DeltaAngle(current, target);
        if (std::fabs(delta) <= maxDelta) return current + delta;
        return current + (delta > 0 ? maxDelta : -maxDelta);
    }

    // One step of a critically damped spring from `current` towards
    // `target`: it arrives in about smoothTime seconds without overshooting,
    // at most maxSpeed units per second. `velocity` is the caller's state,
    // carried from step to step. A step of no time changes nothing.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
        if (!(deltaTime > 0)) return current;
        smoothTime = std::max(0.0001f, smoothTime);
        const float omega = 2.0f / smoothTime;
        const float x = omega * deltaTime;
        const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
        const float goal = target;
        const float maxChange = maxSpeed * smoothTime;
        const float change = std::clamp(current - target, -maxChange, maxChange);
        target = current - change;
        const float temp = (velocity + omega * change) * deltaTime;
        velocity = (velocity - omega * temp) * decay;
        float output = target + (change + temp) * decay;
        // Never past the goal.
        if ((goal - current > 0.0f) == (output > goal)) {
            output = goal;
            velocity = (output - goal) / deltaTime;
        }
        return output;
    }

    // SmoothDamp of an angle in degrees, along the shortest arc.
    static float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                                 float deltaTime) {
        target = current + DeltaAngle(current, target);
        return SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
    }
};

}  // namespace Platform::Engine

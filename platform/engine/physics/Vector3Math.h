#pragma once

#include <algorithm>
#include <cmath>

#include "platform/engine/ui/Vector3.h"

namespace Platform::Engine {

// The 3D vector helpers that spatial queries need beyond Vector3 itself.
struct Vector3Math {
    static constexpr Vector3 Up() { return {0, 1, 0}; }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr float SqrMagnitude(Vector3 v) { return Dot(v, v); }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    // The unit vector of the same direction; a vector of length 1e-5 or less gives zero.
    static Vector3 Normalized(Vector3 v) {
        float length = v.Magnitude();
        return length > 1e-5f ? v / length : Vector3{};
    }
    // The unsigned angle in degrees, 0 when either vector is (nearly) zero.
    static float Angle(Vector3 from, Vector3 to) {
        float denominator = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
        if (denominator < 1e-15f) return 0;
        float cosine = std::clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
        return std::acos(cosine) * 57.29578f;
    }
    // Angle(from, to) with the sign of the turn about `axis`: positive when
    // Cross(from, to) points along it, so a heading turned from +z towards +x
    // about +y is positive.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
        float unsignedAngle = Angle(from, to);
        Vector3 cross = Cross(from, to);
        float sign = Dot(axis, cross) >= 0 ? 1.0f : -1.0f;
        return unsignedAngle * sign;
    }
};

}  // namespace Platform::Engine

/*
 * Adds, scales, measures and normalizes three-float values, each operation returning a new value;
 * only += and -= change their left operand. Flat vectors widen into this type implicitly, while
 * the way back has to be asked for.
 */
#pragma once

#include <cmath>

#include "platform/engine/ui/Vector2.h"

namespace Platform::Engine {

// A point or direction in the world; z orders depth (cameras look along +z).
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z = 0) : x(x), y(y), z(z) {}
    // Implicit, with z left at 0: Vector2(1, 2) + Vector3(0, 0, 5) gives (1, 2, 5).
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y) {}

    constexpr Vector2 XY() const { return {x, y}; }
    // Explicit because it drops z. Were it implicit, adding a Vector2 to a Vector3 would be
    // ambiguous between the two types' operators.
    explicit constexpr operator Vector2() const { return {x, y}; }

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vector3 operator*(float s, Vector3 a) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
    constexpr Vector3& operator+=(Vector3 b) { return *this = *this + b; }
    constexpr Vector3& operator-=(Vector3 b) { return *this = *this - b; }
    // Exact comparison with no tolerance, so rounding can make computed vectors unequal.
    friend constexpr bool operator==(Vector3 a, Vector3 b) = default;

    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    static constexpr Vector3 Back() { return {0, 0, -1}; }
    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    // The unit vector of the same direction; a vector no longer than
    // Vector2::NormalizeEpsilon gives zero.
    Vector3 Normalized() const {
        float length = Magnitude();
        // The test also keeps zero from being divided by zero. (0, 3, 4) has length 5 and gives
        // (0, 0.6, 0.8).
        return length > Vector2::NormalizeEpsilon ? *this / length : Vector3{};
    }
};

}  // namespace Platform::Engine

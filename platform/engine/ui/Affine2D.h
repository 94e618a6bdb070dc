#pragma once

#include <cmath>

#include "platform/engine/ui/Vector2.h"

namespace Platform::Engine {

// A 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty. The engine draws
// in a plane, so transforms compose as these; depth (z) is carried apart.
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Affine2D Identity() { return {}; }
    static constexpr Affine2D Translation(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static constexpr Affine2D Scaling(Vector2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    // Translation * Rotation(z degrees) * Scaling, the order of a transform's local map.
    static Affine2D TRS(Vector2 translation, float degrees, Vector2 scale) {
        if (degrees == 0) return {scale.x, 0, 0, scale.y, translation.x, translation.y};
        float radians = degrees * 3.14159265358979f / 180.0f;
        float cs = std::cos(radians), sn = std::sin(radians);
        return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, translation.x, translation.y};
    }

    constexpr Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    constexpr Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    constexpr float Determinant() const { return a * d - b * c; }
    constexpr bool IsInvertible() const { return Determinant() != 0; }
    // The inverse map; a singular map (a zero scale) inverts to all zeros,
    // which sends every point to the origin instead of to infinity.
    constexpr Affine2D Inverse() const {
        float det = Determinant();
        if (det == 0) return {0, 0, 0, 0, 0, 0};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    // (this * other)(p) = this(other(p)).
    friend constexpr Affine2D operator*(const Affine2D& m, const Affine2D& n) {
        return {m.a * n.a + m.c * n.b, m.b * n.a + m.d * n.b,          m.a * n.c + m.c * n.d,
                m.b * n.c + m.d * n.d, m.a * n.tx + m.c * n.ty + m.tx, m.b * n.tx + m.d * n.ty + m.ty};
    }
    // Neither rotated nor skewed (only scale and translation).
    constexpr bool IsAxisAligned() const { return b == 0 && c == 0; }
    friend constexpr bool operator==(const Affine2D& m, const Affine2D& n) = default;
};

}  // namespace Platform::Engine

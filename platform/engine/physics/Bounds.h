#pragma once

#include "platform/engine/ui/Vector3.h"

namespace Platform::Engine {

// An axis-aligned box in world space, by its centre and half-size.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Vector3 Size() const { return extents * 2.0f; }
    constexpr Vector3 Min() const { return center - extents; }
    constexpr Vector3 Max() const { return center + extents; }
    friend constexpr bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace Platform::Engine

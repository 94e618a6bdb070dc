#pragma once

#include "platform/engine/physics2d/Collider2D.h"

namespace Platform::Engine {

// A circle of `radius` around the centre.
class CircleCollider2D final : public Collider2D {
public:
    float Radius() const { return radius; }
    // Throws ArgumentOutOfRangeException when negative or not finite.
    void SetRadius(float value);

private:
    float radius = 0.5f;
};

}  // namespace Platform::Engine

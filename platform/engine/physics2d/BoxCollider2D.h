#pragma once

#include "platform/engine/physics2d/Collider2D.h"

namespace Platform::Engine {

// A box of `size` around the centre, turning with its body.
class BoxCollider2D final : public Collider2D {
public:
    Vector2 Size() const { return size; }
    // Throws ArgumentOutOfRangeException when a component is negative or not
    // finite. Sides thinner than 0.01 are taken as 0.01 (the physics needs a
    // box with an area).
    void SetSize(Vector2 value);

private:
    Vector2 size{1, 1};
};

}  // namespace Platform::Engine

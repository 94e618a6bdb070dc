#pragma once

#include "platform/engine/ui/Vector3.h"

namespace Platform::Engine {

class Collider;

// One result of a ray or sphere cast. `distance` runs along the unit cast
// direction from the origin to where the cast first touches the collider;
// `point` is that contact on the collider's surface. A cast that starts
// overlapping a collider reports distance 0 and the cast origin as point.
struct RaycastHit {
    Collider* collider = nullptr;
    float distance = 0;
    Vector3 point;
};

}  // namespace Platform::Engine

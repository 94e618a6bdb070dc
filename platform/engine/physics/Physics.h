#pragma once

#include <limits>
#include <span>

#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/RaycastHit.h"
#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/Vector3.h"

// 3D physics queries:
// - Physics (`platform_engine_physics`, `Platform::Engine`): `SphereCollider`
//   (radius) and `BoxCollider` (size) derive from `Collider` (`Center()`, a
//   `Layer()` 0 to 31 held by the collider itself, `WorldBounds()` -> `Bounds`
//   {center, extents}). A collider sits at its nearest transform's world
//   position plus `center`, in world axes: transforms neither turn nor scale
//   colliders (boxes stay axis-aligned). Enabled colliders of active objects
//   sit in a per-engine `ColliderRegistry` attachment in enabling order.
// - Queries, static on `Physics` over the current engine, write into the
//   caller's span and return the count: `OverlapSphereNonAlloc` (enabling
//   order), `SphereCastNonAlloc` / `RaycastNonAlloc` (nearest first; a short
//   buffer keeps the nearest), `Raycast` (single nearest hit). `RaycastHit`
//   = {collider, distance, point}; a cast starting inside a collider hits it
//   at distance 0, point = origin. Zero direction, negative or NaN radius or
//   distance: no results. Touching counts. `Vector3Math` holds Dot, Cross,
//   Angle, SignedAngle and friends.

namespace Platform::Engine {

// Spatial queries over the enabled colliders of active objects of the
// current engine (InvalidOperationException without one). The non-allocating
// forms write into the caller's buffer and return how many entries they
// wrote, never more than its size; extra results are dropped silently.
//
// Orders: an overlap lists colliders in the order they were enabled; a cast
// lists hits nearest first (ties in enabling order) and, when the buffer is
// short, keeps the nearest. Directions need not be unit length; a zero
// direction, a negative or NaN radius or maxDistance finds nothing. Touching
// counts as a hit.
class Physics {
public:
    static constexpr int AllLayers = -1;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static int OverlapSphereNonAlloc(Vector3 position, float radius, std::span<Collider*> results,
                                     int layerMask = AllLayers);
    static int SphereCastNonAlloc(Vector3 origin, float radius, Vector3 direction, std::span<RaycastHit> results,
                                  float maxDistance = Infinity, int layerMask = AllLayers);
    static int RaycastNonAlloc(Vector3 origin, Vector3 direction, std::span<RaycastHit> results,
                               float maxDistance = Infinity, int layerMask = AllLayers);
    static int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance = Infinity,
                               int layerMask = AllLayers) {
        return RaycastNonAlloc(ray.origin, ray.direction, results, maxDistance, layerMask);
    }
    // The nearest hit of the ray, if any.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity, int layerMask = AllLayers);
};

}  // namespace Platform::Engine

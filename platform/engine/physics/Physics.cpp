/*
 * Answers sphere overlaps, sphere casts and ray casts by testing the current engine's enabled
 * colliders one after another. The shape tests belong to the colliders; this code checks the
 * arguments, filters by layer and fills the caller's buffer. Rays run as sphere casts of radius 0.
 */
#include "platform/engine/physics/Physics.h"

#include <cmath>
#include <cstddef>

#include "platform/engine/Engine.h"
#include "platform/engine/physics/ColliderRegistry.h"
#include "platform/engine/physics/Vector3Math.h"

namespace Platform::Engine {
namespace {

const std::vector<Collider*>& LiveColliders() {
    return ColliderRegistry::Of(Engine::RequireCurrent()).Live();
}

bool IsReach(float value) {
    return value >= 0;
}  // false for NaN too

// Places the hit among the count sorted ones, nearest first and after equal
// distances; the farthest falls off a full buffer.
void InsertByDistance(std::span<RaycastHit> results, std::size_t& count, const RaycastHit& hit) {
    // The buffer must not be empty, which the caller ensures. With distances 1 and 4 in a buffer
    // of two, a hit at 2 takes the last slot and 4 is lost; a hit at 4 is refused, so the earlier
    // one stays.
    if (count == results.size() && !(hit.distance < results[count - 1].distance)) return;
    std::size_t at = count < results.size() ? count++ : count - 1;
    while (at > 0 && hit.distance < results[at - 1].distance) {
        results[at] = results[at - 1];
        --at;
    }
    results[at] = hit;
}

}  // namespace

int Physics::OverlapSphereNonAlloc(Vector3 position, float radius, std::span<Collider*> results, int layerMask) {
    // Fetched before the arguments are checked, so a missing engine is reported even for a query
    // that would find nothing.
    const auto& live = LiveColliders();
    if (!IsReach(radius)) return 0;
    std::size_t count = 0;
    for (Collider* collider : live) {
        // Stops at a full buffer: an overlap keeps the first enabled matches, not the nearest.
        if (count == results.size()) break;
        if (collider->IsOnLayers(layerMask) && collider->OverlapsSphere(position, radius)) results[count++] = collider;
    }
    return static_cast<int>(count);
}

int Physics::SphereCastNonAlloc(Vector3 origin, float radius, Vector3 direction, std::span<RaycastHit> results,
                                float maxDistance, int layerMask) {
    const auto& live = LiveColliders();
    // Cast expects a unit direction, so that its distances are world lengths comparable with
    // maxDistance.
    Vector3 unit = Vector3Math::Normalized(direction);
    if (!IsReach(radius) || !IsReach(maxDistance) || unit == Vector3{} || results.empty()) return 0;
    std::size_t count = 0;
    for (Collider* collider : live) {
        if (!collider->IsOnLayers(layerMask)) continue;
        if (auto contact = collider->Cast(origin, radius, unit, maxDistance))
            InsertByDistance(results, count, RaycastHit{collider, contact->distance, contact->point});
    }
    return static_cast<int>(count);
}

int Physics::RaycastNonAlloc(Vector3 origin, Vector3 direction, std::span<RaycastHit> results, float maxDistance,
                             int layerMask) {
    return SphereCastNonAlloc(origin, 0, direction, results, maxDistance, layerMask);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    // A buffer of one keeps the nearest hit; without any, `hit` is left as it was.
    return RaycastNonAlloc(ray, std::span<RaycastHit>(&hit, 1), maxDistance, layerMask) == 1;
}

}  // namespace Platform::Engine

/*
 * Lets game code attach a value to a collider and get it back from a physics query; the multi-hit
 * queries return views that look values up in the registrations while they are walked, so a
 * registration removed before the walk can no longer be found.
 */
#pragma once

#include <optional>
#include <unordered_map>

#include "platform/engine/physics/Collider.h"
#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/Vector2.h"
#include "platform/engine/ui/Vector3.h"
#include "toolkit/pools/locators/LocatedValues.h"

namespace Halvex::ColliderLocators {

// Spatial queries that answer with the game values registered for colliders.
template <class T>
class IColliderLocator {
public:
    virtual ~IColliderLocator() = default;

    // Keyed by the collider's address, so two colliders with equal settings are still separate
    // entries.
    virtual const std::unordered_map<const Platform::Engine::Collider*, T>& ColliderToValue() const = 0;
    virtual LocatedValues<T> GetWithinSphere(Platform::Engine::Vector3 position, float radius) = 0;
    virtual LocatedValues<T> GetWithinSphere(Platform::Engine::Vector2 position, float radius) = 0;
    // A default argument of a virtual method comes from the static type of the call: through this
    // interface an omitted mask is nullopt, whatever default an override declares.
    virtual LocatedValues<T> SphereCast(Platform::Engine::Vector3 origin, float radius,
                                        Platform::Engine::Vector3 direction, float maxDistance,
                                        std::optional<int> layerMask = std::nullopt) = 0;
    virtual LocatedValues<T> ConeCast(Platform::Engine::Vector3 origin, float angle,
                                      Platform::Engine::Vector3 direction, float maxDistance) = 0;
    virtual T Raycast(const Platform::Engine::Ray& ray, float maxDistance) = 0;
    virtual void Register(const Platform::Engine::Collider& collider, T value) = 0;
    virtual void Unregister(const Platform::Engine::Collider& collider) = 0;
};

}  // namespace Halvex::ColliderLocators

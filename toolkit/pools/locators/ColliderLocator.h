#pragma once

#include <cmath>
#include <cstddef>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/Vector3Math.h"
#include "platform/runtime/Exceptions.h"
#include "toolkit/pools/locators/IColliderLocator.h"

// Collider locators:
// - Collider locators (`halvex_toolkit_pools_locators`,
//   `Halvex::ColliderLocators`): header-only `ColliderLocator<T>` (abstract
//   `LayerMask()`); queries return `LocatedValues<T>`, a lazy view over the
//   locator's reused buffer, valid until the next query of that buffer.

namespace Halvex::ColliderLocators {

// Maps colliders to game values and answers spatial queries with them. A
// concrete locator names the physics layers its queries consider. The two
// result buffers are made once: a query writes into one of them and returns
// a lazy view over what it wrote (see LocatedValues), so queries allocate
// nothing, and each query's view is only good until the next query of the
// same buffer. Every collider on the considered layers must be registered.
template <class T>
class ColliderLocator : public IColliderLocator<T> {
public:
    using Collider = Platform::Engine::Collider;
    using Vector3 = Platform::Engine::Vector3;

    // bufferSize is the most results one query returns (ArgumentOutOfRangeException when negative).
    explicit ColliderLocator(int bufferSize) : hits(CheckedSize(bufferSize)), raycastHits(CheckedSize(bufferSize)) {}

    const std::unordered_map<const Collider*, T>& ColliderToValue() const override { return colliderToValue; }

    LocatedValues<T> GetWithinSphere(Vector3 position, float radius) override {
        int count = Platform::Engine::Physics::OverlapSphereNonAlloc(position, radius, hits, LayerMask());
        return {colliderToValue, std::span<Collider* const>(hits.data(), static_cast<std::size_t>(count))};
    }

    LocatedValues<T> GetWithinSphere(Platform::Engine::Vector2, float) override {
        throw Platform::Runtime::ArgumentException(
            "This method is not supported for 2D positions. Use the 3D overload instead.");
    }

    LocatedValues<T> SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                std::optional<int> layerMask = std::nullopt) override {
        int count = Platform::Engine::Physics::SphereCastNonAlloc(origin, radius, direction, raycastHits, maxDistance,
                                                                  layerMask.value_or(LayerMask()));
        return {colliderToValue, CastResults(count)};
    }

    // The cone of half-angle `angle` degrees about `direction`, bounded by a
    // sphere cast as wide as the cone's rim at maxDistance; of that cast's
    // hits it keeps those whose object lies within the cone (ConeFilter).
    LocatedValues<T> ConeCast(Vector3 origin, float angle, Vector3 direction, float maxDistance) override {
        using Math = Platform::Engine::Vector3Math;
        constexpr float degreesToRadians = 0.017453292f;
        float heading = Math::SignedAngle(Vector3::Forward(), direction, Math::Up());
        auto rimPoint = [&](float degrees) {
            float radians = degrees * degreesToRadians;
            return origin + Vector3(std::sin(radians), 0, std::cos(radians)) * maxDistance;
        };
        float radius = Math::Distance(rimPoint(heading - angle), rimPoint(heading + angle)) / 2;
        int count = Platform::Engine::Physics::SphereCastNonAlloc(origin, radius, direction, raycastHits, maxDistance,
                                                                  LayerMask());
        return {colliderToValue, CastResults(count), ConeFilter{origin, direction, angle, maxDistance}};
    }

    // The value of the nearest collider the ray hits, or T's default value.
    T Raycast(const Platform::Engine::Ray& ray, float maxDistance) override {
        Platform::Engine::RaycastHit hit;
        if (!Platform::Engine::Physics::Raycast(ray, hit, maxDistance, LayerMask())) return T{};
        auto found = colliderToValue.find(hit.collider);
        if (found == colliderToValue.end())
            throw Platform::Runtime::KeyNotFoundException("The collider \"" + hit.collider->Name() +
                                                          "\" is not registered with the locator.");
        return found->second;
    }

    // Throws ArgumentException when the collider is already registered. An
    // entry left by a destroyed collider whose address the new one reuses is
    // replaced, not taken for the new collider's.
    void Register(const Collider& collider, T value) override {
        auto owner = owners.find(&collider);
        if (owner != owners.end() && !owner->second) {
            colliderToValue.erase(&collider);
            owners.erase(owner);
        }
        if (!colliderToValue.try_emplace(&collider, std::move(value)).second)
            throw Platform::Runtime::ArgumentException("The collider \"" + collider.Name() +
                                                       "\" is already registered with the locator.");
        owners.insert_or_assign(&collider, Platform::Engine::Handle<Collider>(const_cast<Collider*>(&collider)));
    }
    void Unregister(const Collider& collider) override {
        colliderToValue.erase(&collider);
        owners.erase(&collider);
    }

    // The physics layers the queries consider.
    virtual int LayerMask() const = 0;

private:
    static std::size_t CheckedSize(int bufferSize) {
        if (bufferSize < 0)
            throw Platform::Runtime::ArgumentOutOfRangeException("A locator's buffer size cannot be negative.");
        return static_cast<std::size_t>(bufferSize);
    }
    std::span<const Platform::Engine::RaycastHit> CastResults(int count) const {
        return {raycastHits.data(), static_cast<std::size_t>(count)};
    }

    std::vector<Collider*> hits;
    std::vector<Platform::Engine::RaycastHit> raycastHits;
    std::unordered_map<const Collider*, T> colliderToValue;
    // Which object each entry was made for, so a stale one is known.
    std::unordered_map<const Collider*, Platform::Engine::Handle<Collider>> owners;
};

}  // namespace Halvex::ColliderLocators

#pragma once

#include <cmath>
#include <cstddef>
#include <iterator>
#include <optional>
#include <span>
#include <unordered_map>

#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/RaycastHit.h"
#include "platform/engine/physics/Vector3Math.h"
#include "platform/engine/ui/Transform.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::ColliderLocators {

// What a cone keeps of the sphere cast that bounds it: hits whose object
// lies within reach and within the cone, widened by half the hit's size as
// seen from the origin.
struct ConeFilter {
    Platform::Engine::Vector3 origin;
    Platform::Engine::Vector3 direction;
    float angle = 0;
    float maxDistance = 0;

    bool Keeps(const Platform::Engine::Collider& collider) const {
        using Math = Platform::Engine::Vector3Math;
        const Platform::Engine::Transform* transform = collider.PositionSource();
        Platform::Engine::Vector3 position = transform != nullptr ? transform->Position() : Platform::Engine::Vector3{};
        Platform::Engine::Vector3 toHit = position - origin;
        float distance = toHit.Magnitude();
        if (distance > maxDistance) return false;
        Platform::Engine::Vector3 heading = distance > 0.00001f ? toHit / distance : Platform::Engine::Vector3{};
        float extents = collider.WorldBounds().extents.Magnitude();
        float allowance = angle + std::atan(0.5f * extents / distance) * 57.29578f;
        return Math::Angle(heading, direction) <= allowance;
    }
};

// The values registered for the colliders of a query, read from the
// locator's buffer only while being walked: walk it before the next query of
// the same buffer, which it would otherwise read instead (its first `count`
// entries). A collider that is not registered is a KeyNotFoundException when
// reached.
template <class T>
class LocatedValues {
public:
    using Registrations = std::unordered_map<const Platform::Engine::Collider*, T>;

    LocatedValues(const Registrations& values, std::span<Platform::Engine::Collider* const> colliders)
        : values(&values), colliders(colliders) {}
    LocatedValues(const Registrations& values, std::span<const Platform::Engine::RaycastHit> hits,
                  std::optional<ConeFilter> cone = std::nullopt)
        : values(&values), hits(hits), fromHits(true), cone(cone) {}

    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        Iterator() = default;
        Iterator(const LocatedValues* owner, std::size_t index) : owner(owner), index(index) { SkipDropped(); }

        const T& operator*() const { return owner->ValueAt(index); }
        Iterator& operator++() {
            ++index;
            SkipDropped();
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a.index == b.index; }

    private:
        void SkipDropped() {
            while (index < owner->Size() && !owner->Keeps(index)) ++index;
        }

        const LocatedValues* owner = nullptr;
        std::size_t index = 0;
    };

    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, Size()); }

private:
    std::size_t Size() const { return fromHits ? hits.size() : colliders.size(); }
    const Platform::Engine::Collider* ColliderAt(std::size_t index) const {
        return fromHits ? hits[index].collider : colliders[index];
    }
    bool Keeps(std::size_t index) const { return !cone || cone->Keeps(*ColliderAt(index)); }
    const T& ValueAt(std::size_t index) const {
        auto found = values->find(ColliderAt(index));
        if (found == values->end())
            throw Platform::Runtime::KeyNotFoundException("The collider \"" + ColliderAt(index)->Name() +
                                                          "\" is not registered with the locator.");
        return found->second;
    }

    const Registrations* values;
    std::span<Platform::Engine::Collider* const> colliders;
    std::span<const Platform::Engine::RaycastHit> hits;
    bool fromHits = false;
    std::optional<ConeFilter> cone;
};

}  // namespace Halvex::ColliderLocators

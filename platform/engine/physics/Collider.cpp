/*
 * Places colliders in the world, filters them by layer and keeps the engine's list of enabled
 * ones. Enabling adds a collider to the registry attached to its engine and disabling removes it,
 * so queries see live colliders in enabling order.
 */
#include "platform/engine/physics/Collider.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/physics/ColliderRegistry.h"
#include "platform/engine/ui/Transform.h"
#include "platform/runtime/Exceptions.h"

namespace Platform::Engine {

void Collider::SetLayer(int value) {
    // The range also keeps the shift in IsOnLayers below the 32 bits of the mask.
    if (value < 0 || value > 31)
        throw Runtime::ArgumentOutOfRangeException("A collider's layer is 0 to 31, not " + std::to_string(value) + ".");
    layer = value;
}

bool Collider::IsOnLayers(int layerMask) const {
    // Layer 3 with mask 8 gives 8 >> 3 = 1, a match. The mask is shifted as unsigned, so -1
    // selects all layers.
    return ((static_cast<std::uint32_t>(layerMask) >> layer) & 1u) != 0;
}

Transform* Collider::PositionSource() const {
    return GetComponentInParent<Transform>(IncludeInactive::Yes);
}

Vector3 Collider::WorldCenter() const {
    const Transform* transform = PositionSource();
    return (transform != nullptr ? transform->Position() : Vector3{}) + center;
}

void Collider::OnEnable() {
    ColliderRegistry::Of(GetEngine()).Add(*this);
}

void Collider::OnDisable() {
    ColliderRegistry::Of(GetEngine()).Remove(*this);
}

ColliderRegistry& ColliderRegistry::Of(Engine& engine) {
    return engine.FindOrAttach<ColliderRegistry>();
}

void ColliderRegistry::Remove(const Collider& collider) {
    auto found = std::find(live.begin(), live.end(), &collider);
    // Erasing keeps the order of the rest; an absent collider changes nothing.
    if (found != live.end()) live.erase(found);
}

}  // namespace Platform::Engine

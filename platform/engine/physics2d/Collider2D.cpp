/*
 * Keeps a 2D collider's settings and its shape in the physics world in step. Enabling hands the
 * collider to the world and disabling takes it out. The setters store the new value, after a range
 * check where there is one, and then call Rebuild, because the world reads the settings only while
 * it makes a shape.
 */
#include "platform/engine/physics2d/Collider2D.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/physics2d/BoxCollider2D.h"
#include "platform/engine/physics2d/CircleCollider2D.h"
#include "platform/engine/physics2d/PhysicsWorld2D.h"
#include "platform/engine/physics2d/Rigidbody2D.h"
#include "platform/engine/ui/Transform.h"
#include "platform/runtime/Exceptions.h"

namespace Platform::Engine {

namespace {

bool IsSize(float value) {
    return std::isfinite(value) && value >= 0;
}

}  // namespace

Collider2D::~Collider2D() = default;

void Collider2D::SetCenter(Vector2 value) {
    center = value;
    Rebuild();
}

void Collider2D::SetIsTrigger(bool value) {
    isTrigger = value;
    Rebuild();
}

void Collider2D::SetLayer(int value) {
    if (value < 0 || value >= PhysicsWorld2D::LayerCount)
        throw Runtime::ArgumentOutOfRangeException("A 2D collider's layer is 0 to 31, not " + std::to_string(value) +
                                                   ".");
    layer = value;
    Rebuild();
}

// The unsigned cast lets -1 stand for all layers. Layer 3 against mask 8 gives 8 >> 3 = 1, a
// match.
bool Collider2D::IsOnLayers(int layerMask) const {
    return ((static_cast<std::uint32_t>(layerMask) >> layer) & 1u) != 0;
}

// The search starts at the collider's own object; a disabled body or one without a world body is
// passed over and the search goes on upwards.
Rigidbody2D* Collider2D::AttachedRigidbody() const {
    for (const GameObject* object = &GetGameObject(); object != nullptr; object = object->Parent()) {
        for (Rigidbody2D* body : object->GetComponents<Rigidbody2D>()) {
            if (body->IsActiveAndEnabled() && body->HasBody()) return body;
        }
    }
    return nullptr;
}

Transform* Collider2D::PositionSource() const {
    return GetComponentInParent<Transform>(IncludeInactive::Yes);
}

Vector2 Collider2D::ObjectPosition() const {
    const Transform* transform = PositionSource();
    return transform != nullptr ? transform->Position().XY() : Vector2{};
}

void Collider2D::OnEnable() {
    PhysicsWorld2D::Of(GetEngine()).AddShape(*this);
}

void Collider2D::OnDisable() {
    // Find, unlike Of, does not make a world just to remove a shape from it.
    if (PhysicsWorld2D* world = PhysicsWorld2D::Find(GetEngine())) world->RemoveShape(*this);
}

void Collider2D::Rebuild() {
    if (shape == nullptr) return;
    PhysicsWorld2D& world = PhysicsWorld2D::Of(GetEngine());
    // The removal must come first: AddShape returns at once for a collider that still has a shape.
    world.RemoveShape(*this);
    world.AddShape(*this);
}

void CircleCollider2D::SetRadius(float value) {
    if (!IsSize(value))
        throw Runtime::ArgumentOutOfRangeException("A circle's radius must be a finite number of at least 0");
    radius = value;
    Rebuild();
}

void BoxCollider2D::SetSize(Vector2 value) {
    if (!IsSize(value.x) || !IsSize(value.y))
        throw Runtime::ArgumentOutOfRangeException("A box's sides must be finite numbers of at least 0");
    size = value;
    Rebuild();
}

}  // namespace Platform::Engine

/*
 * Puts a component's body settings and motion through to the physics world. A setting is stored in
 * the component first and then, if a body exists, the world is asked to apply it. Velocities go
 * straight to the Box2D body or wait in pending fields, and the null test on the body pointer
 * picks the path. Enabling and disabling hand the component to the world to be added or removed.
 */
#include "platform/engine/physics2d/Rigidbody2D.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/physics2d/PhysicsWorld2D.h"
#include "platform/engine/physics2d/detail/Body2D.h"
#include "platform/engine/ui/Transform.h"
#include "platform/runtime/Exceptions.h"

namespace Platform::Engine {

using detail::DegreesToRadians;
using detail::RadiansToDegrees;

Rigidbody2D::~Rigidbody2D() = default;

void Rigidbody2D::SetBodyType(RigidbodyType2D value) {
    bodyType = value;
    if (body != nullptr) PhysicsWorld2D::Of(GetEngine()).ApplySettings(*this);
}

void Rigidbody2D::SetMass(float value) {
    // NaN compares false with 0, so only the finite test catches it. Throwing before the store
    // leaves the old mass in force.
    if (!std::isfinite(value) || value <= 0)
        throw Runtime::ArgumentOutOfRangeException("A body's mass must be a finite number above 0");
    mass = value;
    if (body != nullptr) PhysicsWorld2D::Of(GetEngine()).ApplySettings(*this);
}

void Rigidbody2D::SetGravityScale(float value) {
    gravityScale = value;
    if (body != nullptr) PhysicsWorld2D::Of(GetEngine()).ApplySettings(*this);
}

void Rigidbody2D::SetFreezeRotation(bool value) {
    freezeRotation = value;
    if (body != nullptr) PhysicsWorld2D::Of(GetEngine()).ApplySettings(*this);
}

Vector2 Rigidbody2D::Velocity() const {
    if (body == nullptr) return pendingVelocity;
    const b2Vec2 velocity = body->body->GetLinearVelocity();
    return {velocity.x, velocity.y};
}

void Rigidbody2D::SetVelocity(Vector2 value) {
    if (body == nullptr) {
        pendingVelocity = value;
        return;
    }
    body->body->SetLinearVelocity(b2Vec2(value.x, value.y));
}

float Rigidbody2D::AngularVelocity() const {
    if (body == nullptr) return pendingAngularVelocity;
    // Box2D turns in radians: pi per second reads as about 180 here. The pending value is already
    // in degrees.
    return body->body->GetAngularVelocity() * RadiansToDegrees;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (body == nullptr) {
        pendingAngularVelocity = degreesPerSecond;
        return;
    }
    body->body->SetAngularVelocity(degreesPerSecond * DegreesToRadians);
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    // Forces have no pending field, so one given without a body is dropped.
    if (body == nullptr || bodyType != RigidbodyType2D::Dynamic) return;
    if (mode == ForceMode2D::Impulse) {
        body->body->ApplyLinearImpulseToCenter(b2Vec2(force.x, force.y), true);
    } else {
        // Box2D gathers forces until its step, while the impulse above changes the velocity at
        // once: 6 on a mass of 2 adds 3.
        body->body->ApplyForceToCenter(b2Vec2(force.x, force.y), true);
    }
}

Vector2 Rigidbody2D::Position() const {
    if (body != nullptr) {
        const b2Vec2 position = body->body->GetPosition();
        return {position.x, position.y};
    }
    if (const auto* transform = GetComponent<Transform>()) return transform->Position().XY();
    return {};
}

void Rigidbody2D::OnEnable() {
    PhysicsWorld2D::Of(GetEngine()).AddBody(*this);
}

void Rigidbody2D::OnDisable() {
    // Find, unlike Of, makes no world merely to remove a body from it.
    if (PhysicsWorld2D* world = PhysicsWorld2D::Find(GetEngine())) world->RemoveBody(*this);
    pendingVelocity = {};
    pendingAngularVelocity = 0;
}

}  // namespace Platform::Engine

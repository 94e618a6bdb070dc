#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ui/Vector2.h"

namespace Platform::Engine {

namespace detail {
struct Body2D;
}

class Transform;

// How a body moves: by forces and contacts, by its velocity or transform
// alone, or not at all.
enum class RigidbodyType2D { Dynamic, Kinematic, Static };

// How AddForce applies: a force over the next fixed step, or at once as a
// change of momentum.
enum class ForceMode2D { Force, Impulse };

// A body of the 2D physics world at its object's transform. The body exists
// while the component is enabled on an active object: it is made at rest at
// the transform's pose and removed (with its velocity) when disabled, so a
// pooled object starts every life still. The colliders of its object and of
// the objects below it (up to another Rigidbody2D) are its shapes.
//
// Moving the transform moves the body at the next fixed step (a teleport,
// velocity kept); after each step the world writes the body's pose back
// into the transform. Settings made while there is no body are kept for the
// next one.
class Rigidbody2D : public Component {
public:
    ~Rigidbody2D() override;

    RigidbodyType2D BodyType() const { return bodyType; }
    void SetBodyType(RigidbodyType2D value);
    // 1 by default; throws ArgumentOutOfRangeException unless finite and
    // above 0. Dynamic bodies only; the shapes' sizes do not change it.
    float Mass() const { return mass; }
    void SetMass(float value);
    // The share of the world's gravity the body feels; 1 by default.
    float GravityScale() const { return gravityScale; }
    void SetGravityScale(float value);
    bool FreezeRotation() const { return freezeRotation; }
    void SetFreezeRotation(bool value);

    // World units per second; zero while there is no body.
    Vector2 Velocity() const;
    void SetVelocity(Vector2 value);
    // Degrees per second, counter-clockwise.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    // Dynamic bodies only; nothing while there is no body.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    // The body's world position (the transform's while there is none).
    Vector2 Position() const;

    // Whether the body exists (enabled on an active object).
    bool HasBody() const { return body != nullptr; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld2D;

    detail::Body2D* body = nullptr;
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float mass = 1;
    float gravityScale = 1;
    bool freezeRotation = false;
    Vector2 pendingVelocity{};
    float pendingAngularVelocity = 0;
};

}  // namespace Platform::Engine

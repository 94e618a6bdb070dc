#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ui/Vector2.h"

namespace Platform::Engine {

namespace detail {
struct Shape2D;
}

class Rigidbody2D;
class Transform;

// A shape of the 2D physics world while it is enabled on an active object.
// It belongs to the nearest live Rigidbody2D on its object or above it; a
// collider without one is fixed in place (a static body of its own that
// follows its transform at every fixed step).
//
// `center` is the shape's offset from its object's position in the body's
// axes (it turns with the body); a collider on an object below its body's
// keeps the offset it had from the body when it was enabled. Transform scale
// does not size shapes (as with the 3D colliders).
//
// A trigger touches without pushing and reports its contacts to the
// ITriggerHandler2D components of both sides. The layer (0 to 31) belongs to
// the collider, as in the 3D layer; Physics2D's layer matrix decides which
// layers meet. Changing a setting of an enabled collider rebuilds its shape.
class Collider2D : public Component {
public:
    ~Collider2D() override;

    Vector2 Center() const { return center; }
    void SetCenter(Vector2 value);
    bool IsTrigger() const { return isTrigger; }
    void SetIsTrigger(bool value);
    int Layer() const { return layer; }
    // Throws ArgumentOutOfRangeException outside 0 to 31.
    void SetLayer(int value);
    bool IsOnLayers(int layerMask) const;

    // The live body this collider belongs to, or null (fixed in place).
    Rigidbody2D* AttachedRigidbody() const;
    // The transform whose position places the collider, or null.
    Transform* PositionSource() const;
    // The world position of the collider's object (the origin without a
    // transform).
    Vector2 ObjectPosition() const;
    // Whether the collider is in the world now.
    bool HasShape() const { return shape != nullptr; }

protected:
    Collider2D() = default;

    void OnEnable() override;
    void OnDisable() override;
    // Rebuilds the shape of an enabled collider after a setting changed.
    void Rebuild();

private:
    friend class PhysicsWorld2D;

    detail::Shape2D* shape = nullptr;
    Vector2 center{};
    int layer = 0;
    bool isTrigger = false;
};

}  // namespace Platform::Engine

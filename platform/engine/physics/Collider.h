#pragma once

#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/physics/Bounds.h"
#include "platform/engine/ui/Vector3.h"

namespace Platform::Engine {

class Transform;

// A solid shape that the physics queries find while it is enabled on an
// object active in the hierarchy. It sits at the world position of its
// object's transform (the nearest one up the tree; the world origin without
// any) plus `center`, in world axes: the transform's rotation and scale do
// not turn or size colliders, since every query shape here is a sphere, a
// ray or an axis-aligned box.
//
// The physics layer (0 to 31) belongs to the collider, not to its object:
// layer masks select colliders by it.
class Collider : public Component {
public:
    Vector3 Center() const { return center; }
    void SetCenter(Vector3 value) { center = value; }
    int Layer() const { return layer; }
    // Throws ArgumentOutOfRangeException outside 0 to 31.
    void SetLayer(int value);
    bool IsOnLayers(int layerMask) const;

    // The transform whose position places the collider, or null.
    Transform* PositionSource() const;
    // The world position of the collider's centre.
    Vector3 WorldCenter() const;
    // The world-space box around the shape.
    virtual Bounds WorldBounds() const = 0;

    // Whether the shape touches the sphere (surface contact included).
    virtual bool OverlapsSphere(Vector3 position, float radius) const = 0;
    // The first distance along the unit `direction` at which a sphere of
    // `radius` (0: a ray) swept from `origin` touches the shape, at most
    // maxDistance, and the contact point; none when it does not.
    struct CastContact {
        float distance;
        Vector3 point;
    };
    virtual std::optional<CastContact> Cast(Vector3 origin, float radius, Vector3 direction,
                                            float maxDistance) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector3 center{};
    int layer = 0;
};

}  // namespace Platform::Engine

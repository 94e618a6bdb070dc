#pragma once

#include <cstddef>

#include "platform/engine/Component.h"
#include "platform/engine/ui/Affine2D.h"
#include "platform/engine/ui/Vector3.h"

namespace Platform::Engine {

// Whether SetParent keeps the world pose (and changes the local one) or
// keeps the local pose: SetParent(parent, WorldPositionStays::No).
enum class WorldPositionStays : bool { No, Yes };

// Where an object sits: position, rotation about z and scale relative to the
// transform of its nearest ancestor that has one (objects without a transform
// pass their parent's through). The engine draws in a plane, so rotation
// about x and y is kept for callers but does not move anything; depth is the
// z of the position, added along the chain.
//
// The parent is the object tree's parent: SetParent moves the game object.
class Transform : public Component {
public:
    Vector3 LocalPosition() const { return LocalPositionCore(); }
    void SetLocalPosition(Vector3 value) { SetLocalPositionCore(value); }
    Vector3 LocalEulerAngles() const { return localEulerAngles; }
    void SetLocalEulerAngles(Vector3 degrees) { localEulerAngles = degrees; }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(Vector3 value) { localScale = value; }

    // The transform of the nearest ancestor object that has one, or null.
    Transform* ParentTransform() const;
    // Moves the game object under parent's object (null: a root). With
    // WorldPositionStays::Yes the world position, rotation and scale are
    // kept, otherwise the local values are.
    void SetParent(Transform* parent, WorldPositionStays worldPositionStays = WorldPositionStays::Yes);

    // The map from this transform's local plane to the parent's.
    virtual Affine2D LocalMatrix() const;
    Affine2D LocalToWorldMatrix() const;
    Affine2D WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }
    float WorldZ() const;

    Vector3 Position() const;
    void SetPosition(Vector3 world);
    // The sum of the rotations about z along the chain.
    float WorldRotationZ() const;
    // The world scale along x and y as lengths of the mapped axes.
    Vector2 LossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformVector(Vector3 local) const;
    // The facing of a plane object: toward +z, backward toward -z.
    Vector3 Forward() const { return Vector3::Forward(); }
    Vector3 Back() const { return Vector3::Back(); }

    // The position of the object among its parent's children (or among the
    // roots).
    std::size_t SiblingIndex() const;

protected:
    virtual Vector3 LocalPositionCore() const { return localPosition; }
    virtual void SetLocalPositionCore(Vector3 value) { localPosition = value; }

    Vector3 localPosition{};
    Vector3 localEulerAngles{};
    Vector3 localScale = Vector3::One();
};

}  // namespace Platform::Engine

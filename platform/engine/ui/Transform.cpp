/*
 * Works out world poses from local ones by climbing the chain of ancestor transforms on each call,
 * with nothing cached. The plane part is a product of local matrices, while depth and rotation
 * about z are plain sums. SetParent and SetPosition go the other way, taking the parent's share
 * out of a world pose to get local values. Local positions pass through virtual accessors, so a
 * derived transform can supply its own.
 */
#include "platform/engine/ui/Transform.h"

#include <cmath>

#include "platform/engine/Engine.h"

namespace Platform::Engine {

Transform* Transform::ParentTransform() const {
    for (GameObject* object = GetGameObject().Parent(); object != nullptr; object = object->Parent()) {
        if (auto* found = object->GetComponent<Transform>()) return found;
    }
    return nullptr;
}

void Transform::SetParent(Transform* parent, WorldPositionStays worldPositionStays) {
    // The world pose must be read before the move, because it is computed through the old parent.
    Affine2D world = LocalToWorldMatrix();
    float worldZ = WorldZ();
    float worldRotation = WorldRotationZ();
    GetGameObject().SetParent(parent != nullptr ? &parent->GetGameObject() : nullptr);
    if (worldPositionStays == WorldPositionStays::No) return;
    Transform* newParent = ParentTransform();
    Affine2D parentWorld = newParent != nullptr ? newParent->LocalToWorldMatrix() : Affine2D{};
    float parentZ = newParent != nullptr ? newParent->WorldZ() : 0;
    float parentRotation = newParent != nullptr ? newParent->WorldRotationZ() : 0;
    // world = parentWorld * local, so the inverse removes the parent: under an unrotated parent at
    // x 10 with scale 2, a world x of 14 becomes a local x of 2.
    Affine2D local = parentWorld.Inverse() * world;
    // The local map is T * R * S; take the scale as the lengths of its columns.
    float scaleX = std::sqrt(local.a * local.a + local.b * local.b);
    float scaleY = std::sqrt(local.c * local.c + local.d * local.d);
    if (local.Determinant() < 0) scaleY = -scaleY;
    // Taken from the angle sums, not the matrix, so whole turns survive: 400 under a parent at 30
    // gives 370.
    localEulerAngles.z = worldRotation - parentRotation;
    localScale = {scaleX, scaleY, localScale.z};
    // Set the position last: a layout rect derives its anchoring from it.
    SetLocalPosition({local.tx, local.ty, worldZ - parentZ});
}

Affine2D Transform::LocalMatrix() const {
    Vector3 position = LocalPositionCore();
    return Affine2D::TRS(position.XY(), localEulerAngles.z, {localScale.x, localScale.y});
}

Affine2D Transform::LocalToWorldMatrix() const {
    Affine2D matrix = LocalMatrix();
    for (Transform* parent = ParentTransform(); parent != nullptr; parent = parent->ParentTransform()) {
        // Each parent multiplies from the left, so the child's own map is applied first.
        matrix = parent->LocalMatrix() * matrix;
    }
    return matrix;
}

float Transform::WorldZ() const {
    float z = LocalPositionCore().z;
    for (Transform* parent = ParentTransform(); parent != nullptr; parent = parent->ParentTransform()) {
        // Depth ignores scale: z 1 under a parent at z 3 is 4 whatever the parent's scale.
        z += parent->LocalPositionCore().z;
    }
    return z;
}

float Transform::WorldRotationZ() const {
    float degrees = localEulerAngles.z;
    for (Transform* parent = ParentTransform(); parent != nullptr; parent = parent->ParentTransform()) {
        degrees += parent->localEulerAngles.z;
    }
    return degrees;
}

Vector2 Transform::LossyScale() const {
    Affine2D m = LocalToWorldMatrix();
    // Lengths carry no sign, so a scale of -2 reads as 2.
    return {std::sqrt(m.a * m.a + m.b * m.b), std::sqrt(m.c * m.c + m.d * m.d)};
}

Vector3 Transform::Position() const {
    // The object's origin: its local map sends (0, 0) to its local position.
    Vector2 world = LocalToWorldMatrix().Apply({0, 0});
    return {world.x, world.y, WorldZ()};
}

void Transform::SetPosition(Vector3 world) {
    Transform* parent = ParentTransform();
    Vector2 local = parent != nullptr ? parent->WorldToLocalMatrix().Apply(world.XY()) : world.XY();
    float parentZ = parent != nullptr ? parent->WorldZ() : 0;
    SetLocalPosition({local.x, local.y, world.z - parentZ});
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector2 world = LocalToWorldMatrix().Apply(local.XY());
    return {world.x, world.y, WorldZ() + local.z};
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector2 local = WorldToLocalMatrix().Apply(world.XY());
    return {local.x, local.y, world.z - WorldZ()};
}

Vector3 Transform::TransformVector(Vector3 local) const {
    Vector2 world = LocalToWorldMatrix().ApplyVector(local.XY());
    // A direction has no origin, so unlike in TransformPoint the world depth is not added.
    return {world.x, world.y, local.z};
}

std::size_t Transform::SiblingIndex() const {
    return GetGameObject().SiblingIndex();
}

}  // namespace Platform::Engine

/*
 * Builds small 3D collider scenes for tests. Place creates a named object with a Transform at the
 * given position; the two collider helpers start from it, add their shape and return a reference,
 * so a test can go on changing it.
 */
#pragma once

#include <string>

#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/engine/ui/Transform.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace Platform::Engine::Testing {

// An engine with helpers that place colliders on objects of their own.
struct PhysicsScene : EngineFixture {
    Transform& Place(const std::string& name, Vector3 position) {
        auto& transform = engine.CreateGameObject(name).AddComponent<Transform>();
        transform.SetLocalPosition(position);
        return transform;
    }
    SphereCollider& Sphere(const std::string& name, Vector3 position, float radius, int layer = 0) {
        // Place returns the Transform, so GetGameObject leads back to the object and the collider
        // lands beside it.
        auto& sphere = Place(name, position).GetGameObject().AddComponent<SphereCollider>();
        sphere.SetRadius(radius);
        sphere.SetLayer(layer);
        return sphere;
    }
    BoxCollider& Box(const std::string& name, Vector3 position, Vector3 size, int layer = 0) {
        auto& box = Place(name, position).GetGameObject().AddComponent<BoxCollider>();
        box.SetSize(size);
        box.SetLayer(layer);
        return box;
    }
};

}  // namespace Platform::Engine::Testing

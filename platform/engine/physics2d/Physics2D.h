#pragma once

#include "platform/engine/physics2d/PhysicsWorld2D.h"
#include "platform/engine/ui/Vector2.h"

// 2D physics:
// - Physics 2D (`platform_engine_physics2d`, `Platform::Engine`), over Box2D
//   (libbox2d-dev; no Box2D type in a header). `Rigidbody2D` (body type
//   Dynamic / Kinematic / Static, `Mass` 1, `GravityScale` 1,
//   `FreezeRotation`, `Velocity`, `AngularVelocity`, `AddForce(force,
//   ForceMode2D::Force | Impulse)`): a body exists while the component is
//   enabled on an active object, made at rest at the transform's pose.
//   `CircleCollider2D` (radius) and `BoxCollider2D` (size) derive from
//   `Collider2D` (`Center()` in the body's axes, `IsTrigger()`, a `Layer()`
//   0 to 31 held by the collider itself, as in the 3D layer); a collider
//   without a live body above it is fixed in place and follows its transform.
// - The engine attachment `PhysicsWorld2D` steps once per engine fixed step
//   (`EngineTime::FixedDeltaTime`, 1/60 s of game time, before the update
//   phase): transforms moved by code teleport their bodies, Box2D steps,
//   moving bodies write their pose back, then the queued trigger contacts go
//   to the `ITriggerHandler2D` components (`OnTriggerEnter2D`,
//   `OnTriggerExit2D`) of both colliders' objects and of their bodies'
//   objects. Deterministic for equal game times: fixed steps, enabling order,
//   no sleeping.
// - `Physics2D` is the static face of the current engine's world: gravity
//   and the layer matrix.

namespace Platform::Engine {

// The current engine's 2D physics world (InvalidOperationException without
// an engine), made on first use.
class Physics2D {
public:
    static constexpr int AllLayers = -1;

    static Vector2 Gravity();
    static void SetGravity(Vector2 value);
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // One step of `seconds` now (see PhysicsWorld2D::Simulate).
    static void Simulate(float seconds);
};

}  // namespace Platform::Engine

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/engine/ui/Vector2.h"
#include "platform/reactive/Disposable.h"

namespace Platform::Engine {

class Collider2D;
class Engine;
class Rigidbody2D;

// The 2D physics world of one engine (an attachment, made by the first body
// or collider): Box2D behind the engine's components. Every fixed step of the
// engine (EngineTime::FixedDeltaTime of game time, before the frame's
// update phase) it
//   1. moves every body whose transform was moved since the last step to the
//      transform's pose (bodies in the order they were enabled),
//   2. steps Box2D by the fixed step,
//   3. writes the pose of every moving body back into its transform,
//   4. sends the trigger contacts that began or ended in the step to the
//      ITriggerHandler2D components of both colliders.
// Box2D finds contacts at the start of its step, where the shapes stood
// after the previous one, so a contact is heard one step after the shapes
// first overlapped. Box2D runs no callbacks of ours while it steps: contacts
// are queued and sent after it, so a handler may disable, move or make
// bodies freely. What
// a handler does is sent after the next step. A contact is sent only while
// both colliders exist; an enter only while both are enabled on active
// objects, and to handlers enabled on active objects. Removing a touching
// collider ends its contacts (an exit to the other side's handlers, and to
// its own while they are still enabled).
//
// Determinism: the fixed step depends only on game time, Box2D is
// deterministic for the same calls in the same order, bodies and shapes are
// made in enabling order, and bodies never sleep (a sleeping body would
// depend on how long it had been still), so equal runs with equal frame
// times give equal results.
class PhysicsWorld2D final {
public:
    static constexpr int LayerCount = 32;
    static constexpr int VelocityIterations = 8;
    static constexpr int PositionIterations = 3;

    // The world of the engine, made on first use.
    static PhysicsWorld2D& Of(Engine& engine);
    // The world of the engine, or null when none has been made.
    static PhysicsWorld2D* Find(Engine& engine);

    explicit PhysicsWorld2D(Engine& engine);
    ~PhysicsWorld2D();
    PhysicsWorld2D(const PhysicsWorld2D&) = delete;
    PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

    // (0, -9.81) by default.
    Vector2 Gravity() const;
    void SetGravity(Vector2 value);

    // Whether colliders of the two layers meet (all do by default). Affects
    // contacts that begin after the call. Throws ArgumentOutOfRangeException
    // for a layer outside 0 to 31.
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;

    // One step of `seconds` now, with the four stages above; what every
    // fixed step calls with the fixed step.
    void Simulate(float seconds);

    // Bodies in the world: one per live Rigidbody2D and per collider fixed
    // in place.
    std::size_t BodyCount() const;
    std::int64_t StepCount() const { return stepCount; }

private:
    friend class Rigidbody2D;
    friend class Collider2D;
    struct Impl;

    void AddBody(Rigidbody2D& rigidbody);
    void RemoveBody(Rigidbody2D& rigidbody);
    void ApplySettings(Rigidbody2D& rigidbody);
    void AddShape(Collider2D& collider);
    void RemoveShape(Collider2D& collider);

    Engine& engine;
    std::unique_ptr<Impl> impl;
    std::array<std::uint32_t, LayerCount> layerMasks;
    std::int64_t stepCount = 0;
    Reactive::DisposablePtr fixedSteps;
};

}  // namespace Platform::Engine

/*
 * Runs a Box2D world as an engine attachment and keeps it matched with the Rigidbody2D and
 * Collider2D components. AddBody and AddShape make records that the components point to, and each
 * fixture's user data leads back to its collider; a collider without a live body gets a static
 * body of its own. Simulate copies moved transforms into bodies, steps Box2D, copies moved bodies
 * back to their transforms and then calls the trigger handlers from a queue. Handlers therefore
 * run outside the Box2D step and may add or remove shapes, but must not call Simulate.
 */
#include "platform/engine/physics2d/PhysicsWorld2D.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/physics2d/BoxCollider2D.h"
#include "platform/engine/physics2d/CircleCollider2D.h"
#include "platform/engine/physics2d/ITriggerHandler2D.h"
#include "platform/engine/physics2d/Rigidbody2D.h"
#include "platform/engine/physics2d/detail/Body2D.h"
#include "platform/engine/ui/Transform.h"
#include "platform/runtime/Exceptions.h"

namespace Platform::Engine {

namespace {

using detail::DegreesToRadians;
using detail::RadiansToDegrees;
using Pose = detail::Pose2D;
// Box2D needs a box with an area.
constexpr float MinimumBoxSide = 0.01f;

// Only x, y and the world rotation about z enter the pose; the angle is turned from degrees into
// Box2D's radians.
Pose ReadPose(const Transform* transform) {
    if (transform == nullptr) return {};
    const Vector3 world = transform->Position();
    return {{world.x, world.y}, transform->WorldRotationZ() * DegreesToRadians};
}

b2BodyType ToBox2D(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Dynamic:
            return b2_dynamicBody;
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
    }
    return b2_dynamicBody;
}

void CheckLayer(int layer) {
    if (layer < 0 || layer >= PhysicsWorld2D::LayerCount)
        throw Runtime::ArgumentOutOfRangeException("A 2D collider's layer is 0 to 31, not " + std::to_string(layer) +
                                                   ".");
}

// Reverses the cast in AddShape, which stores a Collider2D pointer in the user data; a fixture
// made without it would break this.
Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

}  // namespace

namespace detail {

// A rigidbody is placed by the Transform on its own object, a fixed collider by the nearest one on
// its object or above.
Transform* Body2D::Source() const {
    if (rigidbody != nullptr) return rigidbody->GetComponent<Transform>();
    return fixedCollider != nullptr ? fixedCollider->PositionSource() : nullptr;
}

}  // namespace detail

struct PhysicsWorld2D::Impl final : b2ContactListener, b2ContactFilter {
    // Handles instead of pointers, since a collider can be destroyed between the queueing of a
    // contact and its dispatch.
    struct Contact {
        Handle<Collider2D> a;
        Handle<Collider2D> b;
        bool began = false;
    };

    explicit Impl(const std::array<std::uint32_t, LayerCount>& masks) : masks(masks) {
        world.SetContactListener(this);
        world.SetContactFilter(this);
        // Box2D does not wake bodies when gravity changes, so with sleeping off a resting body
        // still reacts to SetGravity.
        world.SetAllowSleeping(false);
    }

    // Only contacts with a trigger on a side are reported; solid ones push.
    void BeginContact(b2Contact* contact) override { Queue(contact, true); }
    // Box2D also calls this when a touching fixture is destroyed, so contacts can be queued
    // outside a step.
    void EndContact(b2Contact* contact) override { Queue(contact, false); }
    void Queue(b2Contact* contact, bool began) {
        b2Fixture* a = contact->GetFixtureA();
        b2Fixture* b = contact->GetFixtureB();
        if (!a->IsSensor() && !b->IsSensor()) return;
        contacts.push_back({Handle<Collider2D>(ColliderOf(a)), Handle<Collider2D>(ColliderOf(b)), began});
    }

    // Replaces Box2D's own category and group filter. One row of the matrix is enough because
    // IgnoreLayerCollision writes both directions.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        const int layerA = ColliderOf(a)->Layer();
        const int layerB = ColliderOf(b)->Layer();
        return ((masks[static_cast<std::size_t>(layerA)] >> layerB) & 1u) != 0;
    }

    // Both stored poses start at the body's pose, so the next step sees no movement. The record
    // sits behind a unique_ptr because components and shapes keep its address while the vector
    // grows.
    detail::Body2D& MakeBody(const b2BodyDef& definition, Pose pose) {
        auto record = std::make_unique<detail::Body2D>();
        record->body = world.CreateBody(&definition);
        record->transformPose = pose;
        record->bodyPose = pose;
        bodies.push_back(std::move(record));
        return *bodies.back();
    }

    // Colliders forget their shapes while the fixtures still exist, since Box2D frees the fixtures
    // with the body. The caller must clear the rigidbody's own link, and the reference is dead on
    // return.
    void DestroyBody(detail::Body2D& record) {
        for (const auto& shape : record.shapes) {
            Collider2D* collider = ColliderOf(shape->fixture);
            collider->shape = nullptr;
        }
        world.DestroyBody(record.body);
        std::erase_if(bodies, [&record](const auto& body) { return body.get() == &record; });
    }

    // A dynamic body weighs its component's mass whatever its shapes; the
    // shapes only spread it (their inertia is scaled to the mass).
    static void ApplyMass(detail::Body2D& record) {
        // Box2D works out mass from density again whenever a fixture is added or removed, so this
        // has to follow each such change. A 2 by 2 box at density 1 gives mass 4; with a component
        // mass of 2 its inertia is halved. Without any mass from shapes there is nothing to scale.
        if (record.rigidbody == nullptr || record.body->GetType() != b2_dynamicBody) return;
        record.body->ResetMassData();
        b2MassData data;
        record.body->GetMassData(&data);
        const float mass = record.rigidbody->Mass();
        if (data.mass > 0) data.I *= mass / data.mass;
        data.mass = mass;
        record.body->SetMassData(&data);
    }

    void Send(Engine& engine, Collider2D& self, Collider2D& other, bool began) {
        // The handlers are gathered before the first call because a handler may add or remove
        // components. Each is paired with a handle that tells whether its component still lives.
        std::vector<std::pair<Handle<Component>, ITriggerHandler2D*>> handlers;
        auto collect = [&handlers](const GameObject& object) {
            for (ITriggerHandler2D* handler : object.GetComponents<ITriggerHandler2D>()) {
                if (auto* component = dynamic_cast<Component*>(handler))
                    handlers.emplace_back(Handle<Component>(component), handler);
            }
        };
        collect(self.GetGameObject());
        // The body's object is added only when it differs from the collider's, so that a handler
        // is not called twice.
        if (Rigidbody2D* body = self.AttachedRigidbody();
            body != nullptr && &body->GetGameObject() != &self.GetGameObject())
            collect(body->GetGameObject());
        const Handle<Collider2D> otherHandle(other);
        for (const auto& [component, handler] : handlers) {
            Component* live = component.Get();
            // Checked before each call, as an earlier handler may have destroyed or disabled this
            // one, or destroyed the other collider.
            if (live == nullptr || !live->IsActiveAndEnabled() || !otherHandle) continue;
            try {
                if (began) {
                    handler->OnTriggerEnter2D(other);
                } else {
                    handler->OnTriggerExit2D(other);
                }
            } catch (...) {
                // One handler's exception is logged and the remaining handlers still run.
                engine.Log().Unhandled(std::current_exception());
            }
        }
    }

    void Dispatch(Engine& engine) {
        if (contacts.empty()) return;
        // What the handlers cause (ended contacts of removed shapes) waits
        // for the next step's batch.
        std::vector<Contact> batch = std::move(contacts);
        // A moved-from vector has no guaranteed content, so it is emptied explicitly.
        contacts.clear();
        for (const Contact& contact : batch) {
            Collider2D* a = contact.a.Get();
            Collider2D* b = contact.b.Get();
            // When either collider is gone, neither side is called, not even for an exit.
            if (a == nullptr || b == nullptr) continue;
            // A begun contact is dropped once a side is inactive. An ended one is still sent, so
            // disabling a collider can be heard as an exit.
            if (contact.began && (!a->IsActiveAndEnabled() || !b->IsActiveAndEnabled())) continue;
            Send(engine, *a, *b, contact.began);
            // Both handles are read again because the handlers of the first side may have
            // destroyed or disabled either collider.
            a = contact.a.Get();
            b = contact.b.Get();
            if (a == nullptr || b == nullptr) continue;
            if (contact.began && (!a->IsActiveAndEnabled() || !b->IsActiveAndEnabled())) continue;
            Send(engine, *b, *a, contact.began);
        }
    }

    // Refers to the owner's layerMasks, so changes to the matrix are seen here without copying.
    const std::array<std::uint32_t, LayerCount>& masks;
    b2World world{b2Vec2(0.0f, -9.81f)};
    // In the order they were made: the order of every pass over them.
    std::vector<std::unique_ptr<detail::Body2D>> bodies;
    std::vector<Contact> contacts;
    bool stepping = false;
};

PhysicsWorld2D& PhysicsWorld2D::Of(Engine& engine) {
    if (PhysicsWorld2D* found = engine.Find<PhysicsWorld2D>()) return *found;
    auto made = std::make_shared<PhysicsWorld2D>(engine);
    // Taken before the pointer is moved into the engine.
    PhysicsWorld2D& world = *made;
    engine.Attach<PhysicsWorld2D>(std::move(made));
    return world;
}

PhysicsWorld2D* PhysicsWorld2D::Find(Engine& engine) {
    return engine.Find<PhysicsWorld2D>();
}

PhysicsWorld2D::PhysicsWorld2D(Engine& engine) : engine(engine) {
    // All bits set means that every layer meets every layer, itself included.
    layerMasks.fill(0xFFFFFFFFu);
    impl = std::make_unique<Impl>(layerMasks);
    fixedSteps =
        engine.EveryFixedStep().Subscribe([this](Runtime::Unit) { Simulate(this->engine.Time().FixedDeltaTime()); });
}

PhysicsWorld2D::~PhysicsWorld2D() {
    // The subscription captures this, so it ends before the rest is torn down.
    if (fixedSteps) fixedSteps->Dispose();
    // Components still holding shapes or bodies forget them: the world that
    // owned them is going.
    for (const auto& body : impl->bodies) {
        if (body->rigidbody != nullptr) body->rigidbody->body = nullptr;
        for (const auto& shape : body->shapes) ColliderOf(shape->fixture)->shape = nullptr;
    }
}

Vector2 PhysicsWorld2D::Gravity() const {
    const b2Vec2 gravity = impl->world.GetGravity();
    return {gravity.x, gravity.y};
}

void PhysicsWorld2D::SetGravity(Vector2 value) {
    impl->world.SetGravity(b2Vec2(value.x, value.y));
}

// Both layers are checked before anything is written. Ignoring 2 and 5 clears bit 5 in row 2 and
// bit 2 in row 5, which keeps the matrix symmetric.
void PhysicsWorld2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    CheckLayer(layer1);
    CheckLayer(layer2);
    auto set = [this, ignore](int a, int b) {
        std::uint32_t& mask = layerMasks[static_cast<std::size_t>(a)];
        if (ignore) {
            mask &= ~(1u << b);
        } else {
            mask |= 1u << b;
        }
    };
    set(layer1, layer2);
    set(layer2, layer1);
}

bool PhysicsWorld2D::GetIgnoreLayerCollision(int layer1, int layer2) const {
    CheckLayer(layer1);
    CheckLayer(layer2);
    return ((layerMasks[static_cast<std::size_t>(layer1)] >> layer2) & 1u) == 0;
}

// Includes the static bodies made for colliders without a rigidbody.
std::size_t PhysicsWorld2D::BodyCount() const {
    return impl->bodies.size();
}

void PhysicsWorld2D::Simulate(float seconds) {
    // Reached when a trigger handler calls Simulate, since the flag stays set through the
    // dispatch.
    if (impl->stepping) throw Runtime::InvalidOperationException("The 2D physics world is already stepping");
    // Zero is accepted: moved transforms are still carried over and queued contacts still sent,
    // though no time passes.
    if (!std::isfinite(seconds) || seconds < 0)
        throw Runtime::ArgumentOutOfRangeException("A physics step is a finite number of at least 0 seconds");
    impl->stepping = true;
    // Clears the flag on every way out, exceptions included; otherwise one failed step would block
    // all later ones.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{impl->stepping};

    // 1. Transforms moved by code carry their bodies along.
    for (const auto& body : impl->bodies) {
        const Pose pose = ReadPose(body->Source());
        // Compared with the transform as last seen, not with the body, so only a change made
        // outside this step counts as a move.
        if (pose == body->transformPose) continue;
        // Box2D keeps the body's velocity through this jump.
        body->body->SetTransform(pose.position, pose.angle);
        body->transformPose = pose;
        body->bodyPose = pose;
    }
    // 2. Box2D steps; it only queues contacts.
    impl->world.Step(seconds, VelocityIterations, PositionIterations);
    ++stepCount;
    // 3. Moving bodies show where they went.
    for (const auto& body : impl->bodies) {
        if (body->rigidbody == nullptr || body->body->GetType() == b2_staticBody) continue;
        const Pose pose{body->body->GetPosition(), body->body->GetAngle()};
        // bodyPose holds Box2D's exact values, so a body at rest leaves its transform untouched.
        if (pose == body->bodyPose) continue;
        body->bodyPose = pose;
        Transform* transform = body->Source();
        if (transform == nullptr) continue;
        const Vector3 world = transform->Position();
        // Depth is not part of the simulation, so z is kept.
        transform->SetPosition({pose.position.x, pose.position.y, world.z});
        const Transform* parent = transform->ParentTransform();
        Vector3 euler = transform->LocalEulerAngles();
        // The body's angle is a world angle while the transform takes a local one: a body at 90
        // degrees under a parent at 30 gets 60.
        euler.z = pose.angle * RadiansToDegrees - (parent != nullptr ? parent->WorldRotationZ() : 0.0f);
        transform->SetLocalEulerAngles(euler);
        // Read back rather than copied from pose: rounding in the conversion to degrees and local
        // angles would otherwise look like a move by code at the next step and teleport the body.
        body->transformPose = ReadPose(transform);
    }
    // 4. The step's trigger contacts.
    impl->Dispatch(engine);
}

void PhysicsWorld2D::AddBody(Rigidbody2D& rigidbody) {
    if (rigidbody.body != nullptr) return;
    const Pose pose = ReadPose(rigidbody.GetComponent<Transform>());
    b2BodyDef definition;
    definition.type = ToBox2D(rigidbody.BodyType());
    definition.position = pose.position;
    definition.angle = pose.angle;
    definition.linearVelocity = b2Vec2(rigidbody.pendingVelocity.x, rigidbody.pendingVelocity.y);
    definition.angularVelocity = rigidbody.pendingAngularVelocity * DegreesToRadians;
    definition.gravityScale = rigidbody.GravityScale();
    definition.fixedRotation = rigidbody.FreezeRotation();
    definition.allowSleep = false;
    detail::Body2D& record = impl->MakeBody(definition, pose);
    record.rigidbody = &rigidbody;
    // Must be set before the colliders are visited below, because AddShape reads this link to find
    // its target body.
    rigidbody.body = &record;
    // Pending velocities are used once; a body made later starts at rest unless new ones are set.
    rigidbody.pendingVelocity = {};
    rigidbody.pendingAngularVelocity = 0;
    Impl::ApplyMass(record);
    // Colliders already in the world that now belong to this body move onto it.
    for (Collider2D* collider : rigidbody.GetComponentsInChildren<Collider2D>()) {
        if (collider->shape == nullptr || collider->shape->body == &record) continue;
        // A collider with a nearer live body of its own stays there.
        if (collider->AttachedRigidbody() != &rigidbody) continue;
        RemoveShape(*collider);
        AddShape(*collider);
    }
}

void PhysicsWorld2D::RemoveBody(Rigidbody2D& rigidbody) {
    detail::Body2D* record = rigidbody.body;
    if (record == nullptr) return;
    // Cleared first, so that AddShape below cannot pick the body that is being destroyed.
    rigidbody.body = nullptr;
    std::vector<Handle<Collider2D>> carried;
    // Collected beforehand because DestroyBody frees the shape records.
    for (const auto& shape : record->shapes) carried.emplace_back(ColliderOf(shape->fixture));
    impl->DestroyBody(*record);
    // Its colliders that stay in the world go to the next body above them,
    // or are fixed in place.
    for (const Handle<Collider2D>& handle : carried) {
        Collider2D* collider = handle.Get();
        if (collider != nullptr && collider->IsActiveAndEnabled() && collider->shape == nullptr) AddShape(*collider);
    }
}

void PhysicsWorld2D::ApplySettings(Rigidbody2D& rigidbody) {
    detail::Body2D* record = rigidbody.body;
    if (record == nullptr) return;
    record->body->SetType(ToBox2D(rigidbody.BodyType()));
    record->body->SetGravityScale(rigidbody.GravityScale());
    record->body->SetFixedRotation(rigidbody.FreezeRotation());
    // Has to come last: changing the type or the fixed rotation makes Box2D compute the mass from
    // the shapes again.
    Impl::ApplyMass(*record);
}

void PhysicsWorld2D::AddShape(Collider2D& collider) {
    if (collider.shape != nullptr) return;
    Rigidbody2D* rigidbody = collider.AttachedRigidbody();
    detail::Body2D* target = rigidbody != nullptr ? rigidbody->body : nullptr;
    bool fixedBody = false;
    if (target == nullptr) {
        const Pose pose = ReadPose(collider.PositionSource());
        b2BodyDef definition;
        definition.type = b2_staticBody;
        definition.position = pose.position;
        definition.angle = pose.angle;
        target = &impl->MakeBody(definition, pose);
        target->fixedCollider = &collider;
        fixedBody = true;
    }

    // The offset in the body's axes: the centre, plus where the collider's
    // object sits from the body's own object.
    b2Vec2 offset(collider.Center().x, collider.Center().y);
    // A fixed body stands at the collider's own position and needs only the centre. Otherwise,
    // with a body at (10, 0) turned by 90 degrees and the collider's object at (10, 2), the world
    // difference (0, 2) becomes (2, 0) in the body's axes.
    if (!fixedBody && &collider.GetGameObject() != &rigidbody->GetGameObject()) {
        const Pose bodyPose = ReadPose(target->Source());
        const Vector2 at = collider.ObjectPosition();
        const b2Rot rotation(bodyPose.angle);
        offset += b2MulT(rotation, b2Vec2(at.x, at.y) - bodyPose.position);
    }

    b2FixtureDef definition;
    // Serves only to spread the inertia; ApplyMass puts the component's mass in its place.
    definition.density = 1;
    definition.isSensor = collider.IsTrigger();
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
    // Locals are enough, as CreateFixture copies the shape it is given.
    b2CircleShape circle;
    b2PolygonShape box;
    if (const auto* round = dynamic_cast<const CircleCollider2D*>(&collider)) {
        circle.m_p = offset;
        circle.m_radius = round->Radius();
        definition.shape = &circle;
    } else if (const auto* square = dynamic_cast<const BoxCollider2D*>(&collider)) {
        const Vector2 size = square->Size();
        // SetAsBox takes half sides, so a size of 3 by 0 becomes 1.5 and 0.005. The angle 0 aligns
        // the box with the body's axes, whatever the rotation of the collider's own object.
        box.SetAsBox(std::max(size.x, MinimumBoxSide) / 2, std::max(size.y, MinimumBoxSide) / 2, offset, 0);
        definition.shape = &box;
    } else {
        // A collider kind this world cannot shape takes no part.
        if (fixedBody) impl->DestroyBody(*target);
        return;
    }
    auto shape = std::make_unique<detail::Shape2D>();
    shape->fixture = target->body->CreateFixture(&definition);
    shape->body = target;
    collider.shape = shape.get();
    target->shapes.push_back(std::move(shape));
    Impl::ApplyMass(*target);
}

void PhysicsWorld2D::RemoveShape(Collider2D& collider) {
    detail::Shape2D* shape = collider.shape;
    if (shape == nullptr) return;
    detail::Body2D* record = shape->body;
    collider.shape = nullptr;
    // A fixed body exists only for this collider and goes with it.
    if (record->fixedCollider == &collider) {
        impl->DestroyBody(*record);
        return;
    }
    // The fixture goes first, since erasing the record frees the shape that points to it.
    record->body->DestroyFixture(shape->fixture);
    std::erase_if(record->shapes, [shape](const auto& held) { return held.get() == shape; });
    Impl::ApplyMass(*record);
}

}  // namespace Platform::Engine

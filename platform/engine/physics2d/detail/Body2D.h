#pragma once

// The world's records of Box2D bodies and fixtures: for the physics layer's
// own sources only (it names Box2D types).

#include <box2d/box2d.h>

#include <memory>
#include <vector>

namespace Platform::Engine {
class Collider2D;
class Rigidbody2D;
class Transform;
}  // namespace Platform::Engine

namespace Platform::Engine::detail {

inline constexpr float DegreesToRadians = 0.017453292519943295f;
inline constexpr float RadiansToDegrees = 57.29577951308232f;

// A position and an angle in radians.
struct Pose2D {
    b2Vec2 position{0, 0};
    float angle = 0;
    bool operator==(const Pose2D& other) const {
        return position.x == other.position.x && position.y == other.position.y && angle == other.angle;
    }
};

struct Body2D;

// A collider's fixture and the body it is on.
struct Shape2D {
    b2Fixture* fixture = nullptr;
    Body2D* body = nullptr;
};

struct Body2D {
    b2Body* body = nullptr;
    // The component, or null for the body of a collider fixed in place.
    Rigidbody2D* rigidbody = nullptr;
    Collider2D* fixedCollider = nullptr;
    std::vector<std::unique_ptr<Shape2D>> shapes;
    // The transform's pose when the body last took it or gave it.
    Pose2D transformPose;
    // The body's pose when it last took or gave the transform's.
    Pose2D bodyPose;

    // The transform that places the body, or null.
    Transform* Source() const;
};

}  // namespace Platform::Engine::detail

/*
 * Forwards static calls to the 2D world of the current engine. The world is looked up anew on each
 * call, so gravity and layer rules belong to that engine and nothing is kept here.
 */
#include "platform/engine/physics2d/Physics2D.h"

#include "platform/engine/Engine.h"

namespace Platform::Engine {

namespace {

PhysicsWorld2D& World() {
    return PhysicsWorld2D::Of(Engine::RequireCurrent());
}

}  // namespace

Vector2 Physics2D::Gravity() {
    return World().Gravity();
}

void Physics2D::SetGravity(Vector2 value) {
    World().SetGravity(value);
}

void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    World().IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
    return World().GetIgnoreLayerCollision(layer1, layer2);
}

void Physics2D::Simulate(float seconds) {
    World().Simulate(seconds);
}

}  // namespace Platform::Engine

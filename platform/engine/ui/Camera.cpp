/*
 * Picks the camera to draw and converts between world units and screen pixels. Both directions go
 * through WorldToScreenMatrix, built anew on each call from the current screen size, orthographic
 * size and position, so the results follow a resize or a moved camera.
 */
#include "platform/engine/ui/Camera.h"

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Screen.h"
#include "platform/engine/ui/Transform.h"

namespace Platform::Engine {

namespace {

// Parents are tested before their children, and best carries the winner from one root to the next.
// Returning at an inactive object skips its whole subtree.
void FindCameras(const GameObject& object, Camera*& best) {
    if (!object.ActiveInHierarchy()) return;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        auto* camera = dynamic_cast<Camera*>(&object.ComponentAt(i));
        if (camera != nullptr && camera->Enabled() && (best == nullptr || camera->depth < best->depth)) best = camera;
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) FindCameras(object.Child(i), best);
}

}  // namespace

Camera* Camera::Main(Engine& engine) {
    Camera* best = nullptr;
    for (std::size_t i = 0; i < engine.RootCount(); ++i) FindCameras(engine.Root(i), best);
    return best;
}

int Camera::PixelWidth() const {
    return Screen::Of(GetEngine()).Width();
}
int Camera::PixelHeight() const {
    return Screen::Of(GetEngine()).Height();
}
float Camera::Aspect() const {
    return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight());
}

Vector3 Camera::Position() const {
    if (auto* transform = GetComponent<Transform>()) return transform->Position();
    return {0, 0, -10};
}

float Camera::UnitsPerPixel() const {
    return 2 * orthographicSize / static_cast<float>(PixelHeight());
}

Affine2D Camera::WorldToScreenMatrix() const {
    Vector3 eye = Position();
    // With orthographicSize 8 and 1920 pixels of height, a pixel is 16 / 1920 units, which gives
    // 120 pixels per unit.
    float pixelsPerUnit = 1 / UnitsPerPixel();
    // screen = (world - eye) * pixelsPerUnit + half the screen
    return {pixelsPerUnit,
            0,
            0,
            pixelsPerUnit,
            static_cast<float>(PixelWidth()) / 2 - eye.x * pixelsPerUnit,
            static_cast<float>(PixelHeight()) / 2 - eye.y * pixelsPerUnit};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector2 screen = WorldToScreenMatrix().Apply(world.XY());
    return {screen.x, screen.y, world.z - Position().z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Vector2 world = WorldToScreenMatrix().Inverse().Apply(screen.XY());
    // Adds back the camera's z that WorldToScreenPoint subtracts, so a point survives the round
    // trip.
    return {world.x, world.y, Position().z + screen.z};
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    // Starts on the near plane; the direction is the same for all pixels because the view is
    // orthographic.
    return {ScreenToWorldPoint({screen.x, screen.y, nearClipPlane}), Vector3::Forward()};
}

}  // namespace Platform::Engine

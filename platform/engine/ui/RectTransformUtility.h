#pragma once

#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/RectTransform.h"

// Screen points and layout rects. `camera` is the camera of the rect's canvas
// (the event camera of a pointer event): null for an overlay canvas, whose
// world plane is the screen.
namespace Platform::Engine::RectTransformUtility {

inline Vector3 ScreenToWorld(Vector2 screen, const Camera* camera) {
    return camera != nullptr ? camera->ScreenToWorldPoint({screen.x, screen.y, 0}) : Vector3{screen.x, screen.y, 0};
}

inline Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world) {
    return camera != nullptr ? camera->WorldToScreenPoint(world).XY() : world.XY();
}

// The point of the rect's plane under a screen point, in the rect's local
// coordinates; false when the rect is collapsed to a line (no inverse).
inline bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen, const Camera* camera,
                                               Vector2& local) {
    Affine2D toWorld = rect.LocalToWorldMatrix();
    if (!toWorld.IsInvertible()) return false;
    local = toWorld.Inverse().Apply(ScreenToWorld(screen, camera).XY());
    return true;
}

inline bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screen, const Camera* camera,
                                               Vector3& world) {
    Vector3 point = ScreenToWorld(screen, camera);
    world = {point.x, point.y, rect.WorldZ()};
    return true;
}

// Minimum edges inclusive, maximum exclusive.
inline bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen, const Camera* camera = nullptr) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screen, camera, local) && rect.GetRect().Contains(local);
}

}  // namespace Platform::Engine::RectTransformUtility

#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ui/Affine2D.h"
#include "platform/engine/ui/Color.h"
#include "platform/engine/ui/Vector3.h"

namespace Platform::Engine {

struct Ray {
    Vector3 origin;
    Vector3 direction;
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// A view of the world, looking along +z from the position of its object's
// transform (the origin at z -10 without one). Orthographic: orthographic
// size is half the view's height in world units and the view fills the
// screen. Screen points are in pixels from the bottom-left corner; their z
// is the distance in front of the camera.
//
// The renderer draws every view orthographically; `orthographic` is kept so
// that code which needs an orthographic camera can refuse other ones.
class Camera : public Component {
public:
    bool orthographic = true;
    float orthographicSize = 5;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    // Views of lower depth are drawn first.
    float depth = 0;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;

    // The camera drawn into the screen: the enabled camera active in the
    // hierarchy of lowest depth (the first found in the object tree on a
    // tie), or null.
    static Camera* Main(Engine& engine);

    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;
    Vector3 Position() const;
    float UnitsPerPixel() const;

    // World plane to screen pixels.
    Affine2D WorldToScreenMatrix() const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Ray ScreenPointToRay(Vector2 screen) const;
};

}  // namespace Platform::Engine

/*
 * Finds a canvas's root, scale and camera, and fits the root rect to the screen. UpdateRootRect
 * makes the rect the screen size divided by the scale, then scales the transform back up, so that
 * layout works in canvas units while the result still covers the screen.
 */
#include "platform/engine/ui/Canvas.h"

#include "platform/engine/Engine.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/LayoutRebuilder.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Screen.h"

namespace Platform::Engine {

bool Canvas::IsRootCanvas() const {
    for (GameObject* object = GetGameObject().Parent(); object != nullptr; object = object->Parent()) {
        if (object->GetComponent<Canvas>() != nullptr) return false;
    }
    return true;
}

Canvas* Canvas::RootCanvas() {
    Canvas* root = this;
    for (GameObject* object = GetGameObject().Parent(); object != nullptr; object = object->Parent()) {
        if (auto* canvas = object->GetComponent<Canvas>()) root = canvas;
    }
    return root;
}

RectTransform* Canvas::GetRectTransform() const {
    return GetComponent<RectTransform>();
}

float Canvas::ScaleFactor() const {
    // A disabled scaler is ignored, and the canvas's own factor applies.
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler != nullptr && scaler->Enabled()) {
        const Screen& screen = Screen::Of(GetEngine());
        return scaler->ComputeScaleFactor(screen.Width(), screen.Height());
    }
    return scaleFactor;
}

Camera* Canvas::EventCamera() const {
    switch (renderMode) {
        case RenderMode::ScreenSpaceOverlay:
            return nullptr;
        case RenderMode::ScreenSpaceCamera:
            return worldCamera.Get();
        case RenderMode::WorldSpace:
            return worldCamera ? worldCamera.Get() : Camera::Main(GetEngine());
    }
    return nullptr;
}

Affine2D Canvas::WorldToScreenMatrix() const {
    Camera* camera = EventCamera();
    // Without a camera the layout is already in screen pixels, so the map is the identity.
    return camera != nullptr ? camera->WorldToScreenMatrix() : Affine2D{};
}

void Canvas::UpdateRootRect(int screenWidth, int screenHeight) {
    RectTransform* rect = GetRectTransform();
    if (rect == nullptr || renderMode == RenderMode::WorldSpace) return;
    float scale = ScaleFactor();
    // Catches zero, negative and NaN factors before the division below.
    if (!(scale > 0)) scale = 1;
    Vector2 screen{static_cast<float>(screenWidth), static_cast<float>(screenHeight)};
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    // A 540 x 960 screen at scale 0.5 gives a 1080 x 1920 rect, which the local scale shrinks back
    // to 540 x 960.
    rect->SetSizeDelta(screen / scale);
    rect->SetLocalEulerAngles({});
    Camera* camera = renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.Get() : nullptr;
    if (camera == nullptr) {
        // The pivot is the rect's centre, so half the screen puts its corner at the origin.
        rect->SetLocalPosition({screen.x / 2, screen.y / 2, 0});
        rect->SetLocalScale({scale, scale, scale});
        return;
    }
    // Cover the camera's view at the plane distance: one canvas unit is
    // scaleFactor pixels of that view.
    Vector3 eye = camera->Position();
    // World units per canvas unit: at 1/120 unit per pixel and scale 0.5, it is 1/240.
    float units = camera->UnitsPerPixel() * scale;
    Vector3 world{eye.x, eye.y, eye.z + planeDistance};
    // The target is a world point, while the setter below expects one relative to the parent.
    if (Transform* parent = rect->ParentTransform()) world = parent->InverseTransformPoint(world);
    rect->SetLocalPosition(world);
    rect->SetLocalScale({units, units, units});
}

void Canvas::ForceUpdateCanvases(Engine& engine) {
    LayoutRebuilder::UpdateAll(engine);
}

}  // namespace Platform::Engine

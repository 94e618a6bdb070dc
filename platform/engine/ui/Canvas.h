#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Affine2D.h"
#include "platform/engine/ui/Camera.h"

// Canvases:
// Canvases. A root `Canvas` (one with no canvas above) lays out its root
// rect each frame: for screen-space overlay the screen divided by the scale
// factor (a `CanvasScaler` blends width and height logarithmically), for
// screen-space camera the camera's view at the plane distance. Canvases are
// drawn after the world, by sorting order then tree order; a nested canvas is
// drawn as part of its root. `CanvasGroup` multiplies alpha and gates
// `interactable` and `blocksRaycasts` down the tree. `Mask`/`RectMask2D` clip
// drawing and hits to the rect's screen bounding box; a graphic whose
// rendering material has "_StencilComp" = NotEqual draws only outside the
// innermost mask.

namespace Platform::Engine {

class Engine;
class RectTransform;

enum class RenderMode {
    // Drawn over everything in screen pixels; the root rect covers the screen.
    ScreenSpaceOverlay,
    // Placed planeDistance in front of worldCamera and covering its view;
    // without a camera it behaves as an overlay.
    ScreenSpaceCamera,
    // A layout rect in the world, drawn through the main camera.
    WorldSpace
};

// The root of a tree of UI graphics, on an object with a RectTransform. Root
// canvases are drawn after the world, by sorting order and then in object
// tree order; a canvas below another canvas is drawn as part of it. For
// screen-space modes the canvas lays out its own root rect each frame: the
// screen size divided by the scale factor (from a CanvasScaler on the same
// object, else `scaleFactor`).
class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Handle<Camera> worldCamera;
    float planeDistance = 100;
    int sortingOrder = 0;
    float scaleFactor = 1;

    bool IsRootCanvas() const;
    // The top-most canvas above (or this one).
    Canvas* RootCanvas();
    RectTransform* GetRectTransform() const;
    float ScaleFactor() const;

    // The camera through which pointer positions map onto this canvas: null
    // for an overlay.
    Camera* EventCamera() const;
    // The map from the world plane of this canvas's layout rects to screen pixels.
    Affine2D WorldToScreenMatrix() const;

    // Sets the root rect of a screen-space canvas to cover a screen of the
    // given size.
    void UpdateRootRect(int screenWidth, int screenHeight);

    // Lays out every canvas now: root rects, then layout groups and fitters.
    static void ForceUpdateCanvases(Engine& engine);
};

}  // namespace Platform::Engine

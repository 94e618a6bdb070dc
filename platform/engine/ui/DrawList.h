#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/ui/Affine2D.h"
#include "platform/engine/ui/Rect.h"

namespace Platform::Engine {

class Camera;
class Component;
class Canvas;
class Engine;
class GameObject;
class Graphic;
class SpriteRenderer;

// A graphic as it reaches the screen, in drawing order.
struct UIElement {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;  // its root canvas
    // From the graphic's local coordinates to screen pixels.
    Affine2D toScreen;
    Rect rect;
    // The product of the canvas groups' alphas above and on it.
    float groupAlpha = 1;
    bool blocksRaycasts = true;
    // Drawn at all (false for a mask's hidden graphic, which still takes hits).
    bool visible = true;
    // The intersection of the masks above, on screen.
    bool clipped = false;
    Rect clip;
    // The innermost Mask above, on screen, for graphics drawn outside it.
    bool insideMask = false;
    Rect innerMask;
};

struct WorldSprite {
    SpriteRenderer* renderer = nullptr;
    Affine2D world;
    float z = 0;
    std::uint32_t treeOrder = 0;
};

// The canvases' graphics of one root canvas: elements[begin, end).
struct CanvasRange {
    Canvas* canvas = nullptr;
    std::size_t begin = 0;
    std::size_t end = 0;
    std::uint32_t treeOrder = 0;
};

// Everything drawn in a frame, gathered in one walk of the object tree: the
// world sprites in drawing order, then the root canvases in drawing order
// with their graphics in tree order. The renderer draws it; the event system
// raycasts it from the top. Rebuilding reuses the storage.
class DrawList {
public:
    // Expects the layout to be current (LayoutRebuilder::UpdateAll).
    void Build(Engine& engine);

    Camera* camera = nullptr;
    Affine2D mainWorldToScreen;
    std::vector<WorldSprite> sprites;
    std::vector<UIElement> elements;
    std::vector<CanvasRange> canvases;

private:
    struct State;
    void Visit(const GameObject& object, State state);
    // What a component is to the walk (a bit per role), worked out once per
    // component and kept in its pass kinds: the walk meets thousands of
    // components a frame and a failed dynamic_cast is dear.
    static std::uint16_t KindOf(const Component& component);

    std::uint32_t order = 0;
};

// Screen bounding box of a local rectangle.
Rect ScreenBounds(const Affine2D& toScreen, const Rect& local);

}  // namespace Platform::Engine

/*
 * Flattens the active object tree into sorted sprites and canvas ranges over one array of UI
 * elements. Build clears the previous results, then Visit walks each root depth first, passing
 * transform, alpha and clip state down by value and appending to the shared vectors. KindOf tells
 * the walk what a component is without repeating the casts. Sorting waits until the walk is over,
 * because Visit addresses its open canvas range by index.
 */
#include "platform/engine/ui/DrawList.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Mask.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/SpriteRenderer.h"

namespace Platform::Engine {

// All four corners are mapped because a rotation can make any of them the extreme one. A 2 by 2
// square turned 45 degrees gives a box about 2.83 wide, so the bounds can cover more than the
// shape.
Rect ScreenBounds(const Affine2D& toScreen, const Rect& local) {
    Vector2 p0 = toScreen.Apply(local.Min()), p1 = toScreen.Apply(local.Max());
    Vector2 p2 = toScreen.Apply({local.XMin(), local.YMax()}), p3 = toScreen.Apply({local.XMax(), local.YMin()});
    float x0 = std::min({p0.x, p1.x, p2.x, p3.x}), x1 = std::max({p0.x, p1.x, p2.x, p3.x});
    float y0 = std::min({p0.y, p1.y, p2.y, p3.y}), y1 = std::max({p0.y, p1.y, p2.y, p3.y});
    return Rect::MinMax(x0, y0, x1, y1);
}

namespace {

enum Kind : std::uint16_t {
    IsTransform = 1 << 0,
    IsRectTransform = 1 << 1,
    IsCanvas = 1 << 2,
    IsSpriteRenderer = 1 << 3,
    IsCanvasGroup = 1 << 4,
    IsMask = 1 << 5,
    IsRectMask2D = 1 << 6,
    IsCamera = 1 << 7,
    IsGraphic = 1 << 8,
};

// The draw list's share of a component's pass kinds: its roles from bit 8 on,
// and whether they are known yet.
constexpr std::uint32_t KindShift = 8;
// Nine role bits, so after the shift they fill bits 8 to 16. A new role needs a wider mask and a
// learnt flag moved further up.
constexpr std::uint32_t KindMask = 0x1FF;
// Kept apart from the roles so that a component with none of them still counts as known and is not
// cast again.
constexpr std::uint32_t KindLearnt = 1u << 17;

}  // namespace

// Returns the cached roles when the learnt flag is set; otherwise tries the casts once and stores
// the outcome through the reference from PassKinds. Roles can overlap: a RectTransform carries the
// Transform bit as well.
std::uint16_t DrawList::KindOf(const Component& component) {
    std::uint32_t& kinds = component.PassKinds();
    if ((kinds & KindLearnt) != 0) return static_cast<std::uint16_t>((kinds >> KindShift) & KindMask);
    auto* c = const_cast<Component*>(&component);
    std::uint32_t kind = 0;
    if (dynamic_cast<Transform*>(c) != nullptr) kind |= IsTransform;
    if (dynamic_cast<RectTransform*>(c) != nullptr) kind |= IsRectTransform;
    if (dynamic_cast<Canvas*>(c) != nullptr) kind |= IsCanvas;
    if (dynamic_cast<SpriteRenderer*>(c) != nullptr) kind |= IsSpriteRenderer;
    if (dynamic_cast<CanvasGroup*>(c) != nullptr) kind |= IsCanvasGroup;
    if (dynamic_cast<Mask*>(c) != nullptr) kind |= IsMask;
    if (dynamic_cast<RectMask2D*>(c) != nullptr) kind |= IsRectMask2D;
    if (dynamic_cast<Camera*>(c) != nullptr) kind |= IsCamera;
    if (dynamic_cast<Graphic*>(c) != nullptr) kind |= IsGraphic;
    // Or-ed in rather than assigned, so bits outside the draw list's share survive.
    kinds |= KindLearnt | (kind << KindShift);
    return static_cast<std::uint16_t>(kind);
}

// What a parent hands to its children. Visit takes it by value, so changes made for one subtree
// never reach its siblings.
struct DrawList::State {
    Affine2D world;  // local plane of the parent to the world plane
    float z = 0;
    Rect parentRect;
    Canvas* canvas = nullptr;
    std::size_t canvasIndex = 0;
    Affine2D worldToScreen;
    float alpha = 1;
    bool blocksRaycasts = true;
    bool clipped = false;
    Rect clip;
    bool insideMask = false;
    Rect innerMask;
};

void DrawList::Build(Engine& engine) {
    sprites.clear();
    elements.clear();
    canvases.clear();
    order = 0;
    camera = nullptr;
    // World-space canvases without a camera of their own draw through the
    // main one: found once per build rather than by a walk of the whole tree
    // for each such canvas (a health bar or a mark button each).
    Camera* main = Camera::Main(engine);
    // Must be set before the walk, since Visit reads it when it opens a world-space canvas.
    mainWorldToScreen = main != nullptr ? main->WorldToScreenMatrix() : Affine2D{};
    for (std::size_t i = 0; i < engine.RootCount(); ++i) Visit(engine.Root(i), State{});
    // Back to front: lower sorting order first, then larger z, then tree order. At equal sorting
    // order, a sprite at z 5 is drawn before one at z 2.
    std::sort(sprites.begin(), sprites.end(), [](const WorldSprite& a, const WorldSprite& b) {
        int orderA = a.renderer->sortingOrder, orderB = b.renderer->sortingOrder;
        if (orderA != orderB) return orderA < orderB;
        if (a.z != b.z) return a.z > b.z;
        return a.treeOrder < b.treeOrder;
    });
    // Only the ranges move; the elements stay put, so begin and end remain valid indices.
    std::sort(canvases.begin(), canvases.end(), [](const CanvasRange& a, const CanvasRange& b) {
        if (a.canvas->sortingOrder != b.canvas->sortingOrder) return a.canvas->sortingOrder < b.canvas->sortingOrder;
        return a.treeOrder < b.treeOrder;
    });
}

// Handles one object in a fixed order: placement, canvas, component effects, its own graphics, its
// mask, then the children. An inactive object ends the walk for its whole subtree and takes no
// order number.
void DrawList::Visit(const GameObject& object, State state) {
    if (!object.ActiveInHierarchy()) return;
    ++order;

    Rect ownRect;
    bool hasRect = false;
    // The first of each role, as GetComponent finds it.
    Transform* transform = nullptr;
    RectTransform* rectTransform = nullptr;
    Canvas* ownCanvas = nullptr;
    const std::size_t componentCount = object.ComponentCount();
    for (std::size_t i = 0; i < componentCount; ++i) {
        Component& component = object.ComponentAt(i);
        std::uint16_t kind = KindOf(component);
        if (transform == nullptr && (kind & IsTransform) != 0) {
            transform = dynamic_cast<Transform*>(&component);
            // The static cast relies on the role bit, which was set by a successful dynamic cast.
            if ((kind & IsRectTransform) != 0) rectTransform = static_cast<RectTransform*>(transform);
        }
        if (ownCanvas == nullptr && (kind & IsCanvas) != 0) ownCanvas = dynamic_cast<Canvas*>(&component);
    }
    if (rectTransform != nullptr) {
        // Both calls need the parent's rectangle, so parentRect is replaced only just before the
        // children are visited.
        state.world = state.world * rectTransform->LocalMatrixIn(state.parentRect);
        ownRect = rectTransform->RectIn(state.parentRect);
        hasRect = true;
    } else if (transform != nullptr) {
        state.world = state.world * transform->LocalMatrix();
    }
    if (transform != nullptr) state.z += transform->LocalPosition().z;

    // Only the outermost enabled canvas opens a range. Canvases nested below it add their graphics
    // to that same range.
    if (state.canvas == nullptr) {
        if (Canvas* canvas = ownCanvas; canvas != nullptr && canvas->Enabled()) {
            state.canvas = canvas;
            state.worldToScreen = canvas->renderMode == RenderMode::WorldSpace && !canvas->worldCamera
                                      ? mainWorldToScreen
                                      : canvas->WorldToScreenMatrix();
            state.canvasIndex = canvases.size();
            canvases.push_back({canvas, elements.size(), elements.size(), order});
        }
    }

    Affine2D toScreen = state.worldToScreen * state.world;
    bool ownMask = false;
    bool ownMaskShowsGraphic = true;
    bool rectMask = false;
    bool anyGraphic = false;
    // Groups are applied before any graphic is emitted, so a group also affects graphics on its
    // own object, whatever the component order.
    for (std::size_t i = 0; i < componentCount; ++i) {
        Component& component = object.ComponentAt(i);
        std::uint16_t kind = KindOf(component);
        anyGraphic = anyGraphic || (kind & IsGraphic) != 0;
        if (!component.Enabled() || &component == transform) continue;
        if ((kind & IsSpriteRenderer) != 0) {
            auto* sprite = dynamic_cast<SpriteRenderer*>(&component);
            if (state.canvas == nullptr) sprites.push_back({sprite, state.world, state.z, order});
        } else if ((kind & IsCanvasGroup) != 0) {
            auto* group = dynamic_cast<CanvasGroup*>(&component);
            if (group->ignoreParentGroups) {
                // Replaces what was inherited instead of combining with it. Under a parent at 0.5,
                // a group of 0.5 gives 0.25 normally but 0.5 here.
                state.alpha = group->alpha;
                state.blocksRaycasts = group->blocksRaycasts;
            } else {
                state.alpha *= group->alpha;
                state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
            }
        } else if ((kind & IsMask) != 0) {
            auto* mask = dynamic_cast<Mask*>(&component);
            ownMask = true;
            ownMaskShowsGraphic = mask->showMaskGraphic;
        } else if ((kind & IsRectMask2D) != 0) {
            rectMask = true;
        } else if ((kind & IsCamera) != 0) {
            auto* found = dynamic_cast<Camera*>(&component);
            // The main camera, as Camera::Main picks it, found on the same walk.
            if (camera == nullptr || found->depth < camera->depth) camera = found;
        }
    }

    // Graphics outside a canvas or without a rectangle are left out. The anyGraphic flag spares
    // other objects a second pass over their components.
    if (state.canvas != nullptr && hasRect && anyGraphic) {
        for (std::size_t i = 0; i < componentCount; ++i) {
            if ((KindOf(object.ComponentAt(i)) & IsGraphic) == 0) continue;
            auto* graphic = dynamic_cast<Graphic*>(&object.ComponentAt(i));
            if (graphic == nullptr || !graphic->Enabled()) continue;
            UIElement element;
            element.graphic = graphic;
            element.canvas = state.canvas;
            element.toScreen = toScreen;
            element.rect = ownRect;
            element.groupAlpha = state.alpha;
            element.blocksRaycasts = state.blocksRaycasts;
            // A hidden mask graphic still enters the list, because raycasts read the same
            // elements.
            element.visible = !ownMask || ownMaskShowsGraphic;
            element.clipped = state.clipped;
            element.clip = state.clip;
            element.insideMask = state.insideMask;
            element.innerMask = state.innerMask;
            elements.push_back(element);
        }
    }

    // Done after the object's own graphics are emitted, so a mask clips its descendants and not
    // itself. The clip is a screen-space bounding box, even for a rotated mask; nested masks
    // shrink clip, while innerMask holds just the nearest Mask.
    if ((ownMask || rectMask) && hasRect) {
        Rect bounds = ScreenBounds(toScreen, ownRect);
        state.clip = state.clipped ? Rect::Intersect(state.clip, bounds) : bounds;
        state.clipped = true;
        if (ownMask) {
            state.insideMask = true;
            state.innerMask = bounds;
        }
    }

    // Below an object without a rectangle, children are laid out against an empty one.
    state.parentRect = hasRect ? ownRect : Rect{};
    for (std::size_t i = 0; i < object.ChildCount(); ++i) Visit(object.Child(i), state);

    // The end is written after the children, so the range takes in the whole subtree. A canvas
    // opened at 5 elements whose subtree adds 3 ends as [5, 8).
    if (state.canvas != nullptr && canvases.size() > state.canvasIndex &&
        canvases[state.canvasIndex].canvas == state.canvas) {
        canvases[state.canvasIndex].end = elements.size();
    }
}

}  // namespace Platform::Engine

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

Rect ScreenBounds(const Affine2D& toScreen, const Rect& local) {
    Vector2 p0 = toScreen.Apply(local.Min()), p1 = toScreen.Apply(local.Max());
    Vector2 p2 = toScreen.Apply({local.XMin(), local.YMax()}), p3 = toScreen.Apply({local.XMax(), local.YMin()});
    float x0 = std::min({p0.x, p1.x, p2.x, p3.x}), x1 = std::max({p0.x, p1.x, p2.x, p3.x});
    float y0 = std::min({p0.y, p1.y, p2.y, p3.y}), y1 = std::max({p0.y, p1.y, p2.y, p3.y});
    return Rect::MinMax(x0, y0, x1, y1);
}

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
    for (std::size_t i = 0; i < engine.RootCount(); ++i) Visit(engine.Root(i), State{});
    std::sort(sprites.begin(), sprites.end(), [](const WorldSprite& a, const WorldSprite& b) {
        int orderA = a.renderer->sortingOrder, orderB = b.renderer->sortingOrder;
        if (orderA != orderB) return orderA < orderB;
        if (a.z != b.z) return a.z > b.z;
        return a.treeOrder < b.treeOrder;
    });
    std::sort(canvases.begin(), canvases.end(), [](const CanvasRange& a, const CanvasRange& b) {
        if (a.canvas->sortingOrder != b.canvas->sortingOrder) return a.canvas->sortingOrder < b.canvas->sortingOrder;
        return a.treeOrder < b.treeOrder;
    });
}

void DrawList::Visit(const GameObject& object, State state) {
    if (!object.ActiveInHierarchy()) return;
    ++order;

    Rect ownRect;
    bool hasRect = false;
    Transform* transform = object.GetComponent<Transform>();
    if (auto* rectTransform = dynamic_cast<RectTransform*>(transform)) {
        state.world = state.world * rectTransform->LocalMatrixIn(state.parentRect);
        ownRect = rectTransform->RectIn(state.parentRect);
        hasRect = true;
    } else if (transform != nullptr) {
        state.world = state.world * transform->LocalMatrix();
    }
    if (transform != nullptr) state.z += transform->LocalPosition().z;

    if (state.canvas == nullptr) {
        if (auto* canvas = object.GetComponent<Canvas>(); canvas != nullptr && canvas->Enabled()) {
            state.canvas = canvas;
            state.worldToScreen = canvas->WorldToScreenMatrix();
            state.canvasIndex = canvases.size();
            canvases.push_back({canvas, elements.size(), elements.size(), order});
        }
    }

    Affine2D toScreen = state.worldToScreen * state.world;
    bool ownMask = false;
    bool ownMaskShowsGraphic = true;
    bool rectMask = false;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        if (!component.Enabled() || &component == transform) continue;
        if (auto* sprite = dynamic_cast<SpriteRenderer*>(&component)) {
            if (state.canvas == nullptr) sprites.push_back({sprite, state.world, state.z, order});
        } else if (auto* group = dynamic_cast<CanvasGroup*>(&component)) {
            if (group->ignoreParentGroups) {
                state.alpha = group->alpha;
                state.blocksRaycasts = group->blocksRaycasts;
            } else {
                state.alpha *= group->alpha;
                state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
            }
        } else if (auto* mask = dynamic_cast<Mask*>(&component)) {
            ownMask = true;
            ownMaskShowsGraphic = mask->showMaskGraphic;
        } else if (dynamic_cast<RectMask2D*>(&component) != nullptr) {
            rectMask = true;
        } else if (auto* found = dynamic_cast<Camera*>(&component)) {
            // The main camera, as Camera::Main picks it, found on the same walk.
            if (camera == nullptr || found->depth < camera->depth) camera = found;
        }
    }

    if (state.canvas != nullptr && hasRect) {
        for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
            auto* graphic = dynamic_cast<Graphic*>(&object.ComponentAt(i));
            if (graphic == nullptr || !graphic->Enabled()) continue;
            UIElement element;
            element.graphic = graphic;
            element.canvas = state.canvas;
            element.toScreen = toScreen;
            element.rect = ownRect;
            element.groupAlpha = state.alpha;
            element.blocksRaycasts = state.blocksRaycasts;
            element.visible = !ownMask || ownMaskShowsGraphic;
            element.clipped = state.clipped;
            element.clip = state.clip;
            element.insideMask = state.insideMask;
            element.innerMask = state.innerMask;
            elements.push_back(element);
        }
    }

    if ((ownMask || rectMask) && hasRect) {
        Rect bounds = ScreenBounds(toScreen, ownRect);
        state.clip = state.clipped ? Rect::Intersect(state.clip, bounds) : bounds;
        state.clipped = true;
        if (ownMask) {
            state.insideMask = true;
            state.innerMask = bounds;
        }
    }

    state.parentRect = hasRect ? ownRect : Rect{};
    for (std::size_t i = 0; i < object.ChildCount(); ++i) Visit(object.Child(i), state);

    if (state.canvas != nullptr && canvases.size() > state.canvasIndex &&
        canvases[state.canvasIndex].canvas == state.canvas) {
        canvases[state.canvasIndex].end = elements.size();
    }
}

}  // namespace Platform::Engine

/*
 * Gathers the layout components of active objects and runs them in four sweeps: group widths,
 * horizontal placing, group heights, vertical placing. UpdateAll searches from the engine's roots
 * for canvases, while ForceRebuildLayoutImmediate starts at a given rect. Both fill one LayoutWork
 * obtained from the engine, and its Run empties the lists again. Collecting has to finish before
 * Run starts, because the sweeps depend on the tree order of the complete lists.
 */
#include "platform/engine/ui/LayoutRebuilder.h"

#include <cstdint>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/ILayoutController.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Screen.h"

namespace Platform::Engine {

namespace {

// The layout components of a subtree in tree (pre-)order; kept between
// passes so a frame's layout allocates nothing once it has grown.
struct LayoutWork {
    std::vector<ILayoutController*> controllers;
    std::vector<LayoutGroup*> groups;

    // The layout's bits of the component's pass kinds.
    enum Kind : std::uint32_t { IsCanvas = 1 << 0, IsController = 1 << 1, IsGroup = 1 << 2, Learnt = 1 << 3 };

    // Caches the type tests on the component, so the dynamic_casts run once for it. Learnt
    // separates "not tested yet" from "tested, of no interest": a plain component stores 8 and
    // returns 0, while a layout group stores 14 and returns 6.
    static std::uint32_t KindOf(Component& component) {
        std::uint32_t& kinds = component.PassKinds();
        if ((kinds & Learnt) == 0) {
            kinds |= Learnt;
            if (dynamic_cast<Canvas*>(&component) != nullptr) kinds |= IsCanvas;
            if (dynamic_cast<ILayoutController*>(&component) != nullptr) kinds |= IsController;
            if (dynamic_cast<LayoutGroup*>(&component) != nullptr) kinds |= IsGroup;
        }
        return kinds & (IsCanvas | IsController | IsGroup);
    }

    // The first canvas of the object, as GetComponent<Canvas> finds it.
    Canvas* CanvasOf(const GameObject& object) {
        for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
            Component& component = object.ComponentAt(i);
            if ((KindOf(component) & IsCanvas) != 0) return dynamic_cast<Canvas*>(&component);
        }
        return nullptr;
    }

    void Collect(const GameObject& object) {
        if (!object.ActiveInHierarchy()) return;
        // Marks where this object's controllers begin, behind those of its ancestors. With
        // components group, fitter A, fitter B, the insertions below give A, B, group: the mark
        // advances past each self controller, which keeps their own order.
        std::size_t firstController = controllers.size();
        for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
            Component& component = object.ComponentAt(i);
            if (!component.Enabled()) continue;
            const std::uint32_t kind = KindOf(component);
            if (kind == 0) continue;
            if (auto* controller =
                    (kind & IsController) != 0 ? dynamic_cast<ILayoutController*>(&component) : nullptr) {
                // Self controllers first on their object.
                if (controller->IsSelfController()) {
                    controllers.insert(controllers.begin() + static_cast<std::ptrdiff_t>(firstController), controller);
                    ++firstController;
                } else {
                    controllers.push_back(controller);
                }
            }
            if ((kind & IsGroup) != 0) groups.push_back(dynamic_cast<LayoutGroup*>(&component));
        }
        for (std::size_t i = 0; i < object.ChildCount(); ++i) Collect(object.Child(i));
    }

    void Run(Engine& engine) {
        // Logs an exception against the component that threw it and lets the sweep go on, so one
        // failing component neither stops the others nor skips the clearing at the end.
        auto guarded = [&engine](auto* target, auto call) {
            try {
                call();
            } catch (...) {
                engine.Log().Unhandled(std::current_exception(), dynamic_cast<Runtime::Object*>(target));
            }
        };
        // Reverse tree order puts every descendant before its ancestors.
        for (auto it = groups.rbegin(); it != groups.rend(); ++it)
            guarded(*it, [group = *it] { group->CalculateLayoutInputHorizontal(); });
        // Widths are assigned before the heights are asked for, so a height calculation can rely
        // on the final width.
        for (ILayoutController* controller : controllers)
            guarded(controller, [controller] { controller->SetLayoutHorizontal(); });
        for (auto it = groups.rbegin(); it != groups.rend(); ++it)
            guarded(*it, [group = *it] { group->CalculateLayoutInputVertical(); });
        for (ILayoutController* controller : controllers)
            guarded(controller, [controller] { controller->SetLayoutVertical(); });
        // The lists hold raw pointers, valid for this pass only; clearing drops them but keeps the
        // capacity.
        controllers.clear();
        groups.clear();
    }
};

// Stops descending at the first enabled canvas on a path. Canvases nested below it get no root
// rect of their own, but their layout components are collected with the outer subtree. A disabled
// canvas doesn't end the search, so its children are still visited.
void UpdateCanvases(const GameObject& object, const Screen& screen, LayoutWork& work) {
    if (!object.ActiveInHierarchy()) return;
    if (auto* canvas = work.CanvasOf(object); canvas != nullptr && canvas->Enabled()) {
        canvas->UpdateRootRect(screen.Width(), screen.Height());
        work.Collect(object);
        return;
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) UpdateCanvases(object.Child(i), screen, work);
}

}  // namespace

void LayoutRebuilder::UpdateAll(Engine& engine) {
    LayoutWork& work = engine.FindOrAttach<LayoutWork>();
    const Screen& screen = Screen::Of(engine);
    for (std::size_t i = 0; i < engine.RootCount(); ++i) UpdateCanvases(engine.Root(i), screen, work);
    work.Run(engine);
}

// Needs no canvas and leaves root rects as they are. It fills the same lists as UpdateAll, so it
// must not be called from a layout callback while Run is iterating them. An inactive root collects
// nothing.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    Engine& engine = root.GetEngine();
    LayoutWork& work = engine.FindOrAttach<LayoutWork>();
    work.Collect(root.GetGameObject());
    work.Run(engine);
}

}  // namespace Platform::Engine

/*
 * Switches the listed layout components on, waits until the end of the next frame, then switches
 * them off. A single routine handle makes sure that only the latest run is under way.
 */
#include "scenes_ui/ui/layout/LayoutUpdater.h"

#include "platform/engine/GameObject.h"

namespace Halvex::UI {

void LayoutUpdater::UpdateLayout() {
    // An earlier run left going would reach its closing SetAllEnabled(false) first and cut the new
    // run short.
    if (routine) StopRoutine(routine);
    routine = {};
    if (!GetGameObject().ActiveInHierarchy()) return;
    routine = StartRoutine(Run());
}

Platform::Engine::Routine LayoutUpdater::Run() {
    SetAllEnabled(true);
    co_yield Platform::Engine::WaitForNextFrame{};
    co_yield Platform::Engine::WaitForEndOfFrame{};
    SetAllEnabled(false);
}

void LayoutUpdater::SetAllEnabled(bool enabled) {
    for (const auto& group : layoutGroups) {
        if (auto* component = group.Get()) component->SetEnabled(enabled);
    }
    for (const auto& fitter : contentSizeFitters) {
        if (auto* component = fitter.Get()) component->SetEnabled(enabled);
    }
}

}  // namespace Halvex::UI

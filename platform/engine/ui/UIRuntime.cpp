/*
 * Runs the input part of a frame and keeps the lists of enabled event systems and selectables it
 * works on. Install hooks ProcessInput into the engine; it updates the layout, feeds queued events
 * to the current event system, then refreshes the selectables. The lists hold plain pointers, so
 * objects must unregister before they are destroyed.
 */
#include "platform/engine/ui/UIRuntime.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Input.h"
#include "platform/engine/ui/LayoutRebuilder.h"
#include "platform/engine/ui/Selectable.h"

namespace Platform::Engine {

UIRuntime& UIRuntime::Of(Engine& engine) {
    return engine.FindOrAttach<UIRuntime>();
}

void UIRuntime::Install(Engine& engine) {
    engine.SetInputHook([&engine] { ProcessInput(engine); });
}

void UIRuntime::ProcessInput(Engine& engine) {
    Input& input = Input::Of(engine);
    UIRuntime& runtime = Of(engine);
    // Layout as the last frame left it, so this frame's hits and its update
    // see the rects that were drawn.
    LayoutRebuilder::UpdateAll(engine);
    for (const InputEvent& event : input.BeginFrame()) {
        input.Apply(event);
        // Looked up again for each event, since handling one may enable or disable an event
        // system.
        if (EventSystem* system = runtime.CurrentEventSystem()) {
            try {
                system->Process(event);
            } catch (...) {
                // Caught per event, so a throwing handler is logged and the remaining events still
                // run.
                engine.Log().Unhandled(std::current_exception(), system);
            }
        }
    }
    // By index: a selectable may disable another while it re-evaluates.
    for (std::size_t i = 0; i < runtime.selectables.size(); ++i) runtime.selectables[i]->RefreshState();
}

void UIRuntime::Register(EventSystem& system) {
    // Order matters: the system registered longest is the current one, and registering it twice
    // does not move it.
    if (std::find(eventSystems.begin(), eventSystems.end(), &system) == eventSystems.end())
        eventSystems.push_back(&system);
}

void UIRuntime::Unregister(EventSystem& system) {
    std::erase(eventSystems, &system);
}

void UIRuntime::Register(Selectable& selectable) {
    if (std::find(selectables.begin(), selectables.end(), &selectable) == selectables.end())
        selectables.push_back(&selectable);
}

void UIRuntime::Unregister(Selectable& selectable) {
    std::erase(selectables, &selectable);
}

}  // namespace Platform::Engine

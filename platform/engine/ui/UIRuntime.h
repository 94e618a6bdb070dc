#pragma once

#include <vector>

namespace Platform::Engine {

class Engine;
class EventSystem;
class Selectable;

// The UI's per-engine registry and its frame step: the event systems and
// selectables that are enabled, and the input hook that applies the frame's
// input (see Install).
class UIRuntime {
public:
    static UIRuntime& Of(Engine& engine);

    // Makes the engine's input hook run the UI's start of frame: the layout
    // pass, then for every queued event in order the polled state (Input)
    // and the current event system, then the selectables re-evaluate their
    // states (a canvas group's interactable may have changed).
    static void Install(Engine& engine);
    // What the hook runs; for back ends that drive input themselves.
    static void ProcessInput(Engine& engine);

    void Register(EventSystem& system);
    void Unregister(EventSystem& system);
    EventSystem* CurrentEventSystem() const { return eventSystems.empty() ? nullptr : eventSystems.front(); }

    void Register(Selectable& selectable);
    void Unregister(Selectable& selectable);
    const std::vector<Selectable*>& Selectables() const { return selectables; }

private:
    std::vector<EventSystem*> eventSystems;
    std::vector<Selectable*> selectables;
};

}  // namespace Platform::Engine

#pragma once

#include <vector>

// One frame of UI:
// One frame of UI. `UIRuntime::Install(engine)` takes the engine's input
// hook: the layout pass (`LayoutRebuilder::UpdateAll`: root rects, then layout
// groups and fitters, sizes bottom-up and placement top-down, horizontal then
// vertical), then each queued `Input` event in order, applied to the polled
// state and routed by the current `EventSystem` (a scene component; the first
// enabled one works), then selectables re-evaluate (a group's interactable may
// have changed). Events are queued between frames by the back end or a test
// (`Input::QueuePointerDown/Move/Up`, `QueueKeyDown/Up`); a press and release
// within one frame are both seen, and "went down this frame" holds for the
// frame that applied the press. The render hook (the back end's) lays out again
// and draws, so what is hit is what was drawn.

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

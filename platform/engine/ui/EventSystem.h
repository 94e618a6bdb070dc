#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/DrawList.h"
#include "platform/engine/ui/Input.h"
#include "platform/engine/ui/PointerEventData.h"

// Pointer routing:
// Pointer routing. Hits go to the top-most raycast-target graphic (later
// canvases and later graphics on top). Down goes to the nearest down handler
// upward from the hit (else the click handler takes the press); moving past
// `dragThreshold` (10 px) makes the press no longer a click and begins the drag
// of the nearest drag handler (at once for handlers that clear
// `useDragThreshold`, as sliders do); up sends pointer up, a click only when
// released over the same click handler, then drop and end-drag. Enter/exit
// follow the object under the pointer. Handler errors are logged as unhandled.
// `Selectable` has the five states (Normal, Highlighted, Pressed, Selected,
// Disabled) and calls the virtual `DoStateTransition(state, instant)` on every
// evaluation; by default it tints the target graphic (`Graphic::Tint`, kept
// apart from `color` so a state never overwrites a caller's colour).

namespace Platform::Engine {

// Turns the pointer's presses, moves and releases into UI events for the
// top-most raycast-target graphic under it, in the drawing order of the
// active canvases (later canvases and later graphics are on top; canvas
// groups with blocksRaycasts false and masks let the pointer through).
//
// - down: pointer down to the nearest down handler from the hit upward (the
//   click handler takes the press when there is none); potential drag to
//   the nearest drag handler;
// - move while pressed: beyond `dragThreshold` pixels from the press the
//   press is no longer a click, and the drag handler gets begin-drag, then
//   drag on every move (at once, without threshold, for handlers that clear
//   useDragThreshold);
// - up: pointer up to the pressed object; a click when the press is still
//   eligible and released over the same click handler; drop and end-drag
//   when dragging;
// - enter and exit as the object under the pointer changes.
//
// One enabled event system active in the hierarchy works at a time (the
// first enabled one); it also holds the selected object.
class EventSystem : public Component {
public:
    EventSystem() : pointer(*this) {}

    // The working event system of the engine, or null.
    static EventSystem* Current(Engine& engine);

    float dragThreshold = 10;

    GameObject* CurrentSelectedGameObject() const { return selected.Get(); }
    // Deselects the previous object and selects the new one (null: none).
    void SetSelectedGameObject(GameObject* object);

    // The hit at a screen point, from the top, against the current layout
    // (laid out at the start of the frame).
    RaycastResult Raycast(Vector2 screenPosition);
    // Whether the pointer is over a raycast-target graphic.
    bool IsPointerOverGameObject() const { return static_cast<bool>(pointer.pointerEnter); }
    const PointerEventData& Pointer() const { return pointer; }

    // One input event, routed (called by UIRuntime in the input hook).
    void Process(const InputEvent& event);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void PointerDown(Vector2 position);
    void PointerMove(Vector2 position);
    void PointerUp(Vector2 position);
    void UpdateHover(GameObject* target);
    void ReleasePress();

    PointerEventData pointer;
    bool pressed = false;
    Handle<GameObject> selected;
    std::vector<Handle<GameObject>> hovered;
    std::vector<GameObject*> chain;
    DrawList drawList;
};

}  // namespace Platform::Engine

/*
 * Routes pointer input to UI handlers and keeps the selection, hover and press state between
 * events. Process passes an event to PointerDown, PointerMove or PointerUp, which raycast a
 * freshly built draw list, refresh the hover chain and then call handlers through ExecuteEvents.
 * The handlers share one PointerEventData, so the order in which its fields are set decides what
 * they see. A press lasts from PointerDown until ReleasePress, which clears its targets and flags.
 */
#include "platform/engine/ui/EventSystem.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventHandlers.h"
#include "platform/engine/ui/ExecuteEvents.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/UIRuntime.h"

namespace Platform::Engine {

EventSystem* EventSystem::Current(Engine& engine) {
    return UIRuntime::Of(engine).CurrentEventSystem();
}

void EventSystem::OnEnable() {
    UIRuntime::Of(GetEngine()).Register(*this);
}

// Drops the press without sending pointer up or end-drag, then sends exits to the hovered objects
// while this system is still registered.
void EventSystem::OnDisable() {
    ReleasePress();
    UpdateHover(nullptr);
    UIRuntime::Of(GetEngine()).Unregister(*this);
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    if (selected.Get() == object) return;
    GameObject* previous = selected.Get();
    // Stored before the callbacks, so a deselect handler already sees the new selection. If that
    // handler selects something else, the check below keeps OnSelect from reaching an object that
    // is no longer selected.
    selected = Handle<GameObject>(object);
    ExecuteEvents::Execute<IDeselectHandler>(previous, [](IDeselectHandler& h) { h.OnDeselect(); });
    if (selected.Get() == object) {
        ExecuteEvents::Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
    }
}

// Rebuilds the draw list on every call, then searches it in reverse drawing order and returns the
// first graphic that passes all tests. Neither visibility nor alpha is tested, so a mask's hidden
// graphic can be hit.
RaycastResult EventSystem::Raycast(Vector2 screenPosition) {
    drawList.Build(GetEngine());
    for (auto canvas = drawList.canvases.rbegin(); canvas != drawList.canvases.rend(); ++canvas) {
        // The decrement happens inside the test, so an empty range is skipped and the unsigned
        // index never wraps. A range [5, 8) is tried as 7, 6, 5.
        for (std::size_t i = canvas->end; i-- > canvas->begin;) {
            const UIElement& element = drawList.elements[i];
            if (!element.graphic->raycastTarget || !element.blocksRaycasts) continue;
            if (element.clipped && !element.clip.Contains(screenPosition)) continue;
            // A transform that flattens the graphic, such as a zero scale, has no inverse to bring
            // the point back into local space.
            if (!element.toScreen.IsInvertible()) continue;
            Vector2 local = element.toScreen.Inverse().Apply(screenPosition);
            if (!element.rect.Contains(local) || !element.graphic->IsRaycastLocationValid(local)) continue;
            return {Handle<GameObject>(&element.graphic->GetGameObject()), screenPosition,
                    Handle<Camera>(element.canvas->EventCamera())};
        }
    }
    // A miss still reports the position, with empty object and camera handles.
    return {{}, screenPosition, {}};
}

void EventSystem::Process(const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::Kind::PointerDown:
            PointerDown(event.position);
            break;
        case InputEvent::Kind::PointerMove:
            PointerMove(event.position);
            break;
        case InputEvent::Kind::PointerUp:
            PointerUp(event.position);
            break;
        default:
            break;
    }
}

// Compares the old chain, hit object first and then its ancestors, with the new one. Ancestors
// common to both get no event: moving from one child of a panel to another exits the first child
// and enters the second, while the panel stays entered.
void EventSystem::UpdateHover(GameObject* target) {
    if (!hovered.empty() && hovered.front().Get() == target) return;
    chain.clear();
    for (GameObject* object = target; object != nullptr; object = object->Parent()) chain.push_back(object);
    // Exit the objects no longer under the pointer, from the old hit upward.
    for (const Handle<GameObject>& old : hovered) {
        GameObject* object = old.Get();
        if (object == nullptr || std::find(chain.begin(), chain.end(), object) != chain.end()) continue;
        ExecuteEvents::Execute<IPointerExitHandler>(object,
                                                    [this](IPointerExitHandler& h) { h.OnPointerExit(pointer); });
    }
    // Enter the new ones, from the hit upward.
    for (GameObject* object : chain) {
        bool wasHovered = std::any_of(hovered.begin(), hovered.end(),
                                      [object](const Handle<GameObject>& h) { return h.Get() == object; });
        if (wasHovered) continue;
        ExecuteEvents::Execute<IPointerEnterHandler>(object,
                                                     [this](IPointerEnterHandler& h) { h.OnPointerEnter(pointer); });
    }
    // Replaced only after the enter calls, since the loop above checks against the old chain.
    hovered.clear();
    for (GameObject* object : chain) hovered.emplace_back(object);
    pointer.pointerEnter = Handle<GameObject>(target);
}

void EventSystem::PointerDown(Vector2 position) {
    // A second down without an up first finishes the earlier press at the last known position.
    if (pressed) PointerUp(pointer.position);
    pointer.Reset();
    pointer.delta = position - pointer.position;
    pointer.position = position;
    pointer.pressPosition = position;
    pointer.pointerCurrentRaycast = Raycast(position);
    pointer.pointerPressRaycast = pointer.pointerCurrentRaycast;
    GameObject* hit = pointer.pointerCurrentRaycast.gameObject.Get();
    UpdateHover(hit);

    // Pressing elsewhere than the selection deselects it.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(hit) != selected.Get()) SetSelectedGameObject(nullptr);

    pressed = true;
    // These flags are set before any handler runs, so the handlers called below can change them
    // for this press.
    pointer.eligibleForClick = true;
    pointer.useDragThreshold = true;
    pointer.dragging = false;
    GameObject* press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        hit, [this](IPointerDownHandler& h) { h.OnPointerDown(pointer); });
    // With no down handler, the nearest click handler becomes the pressed object, so it can still
    // receive pointer up and the click.
    if (press == nullptr) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    double now = GetEngine().Time().RealTimeSinceStartAsDouble();
    if (press != nullptr && press == pointer.pointerPress.Get() && now - pointer.clickTime < 0.3) {
        ++pointer.clickCount;
    } else {
        pointer.clickCount = 1;
    }
    pointer.clickTime = now;
    pointer.pointerPress = Handle<GameObject>(press);
    pointer.rawPointerPress = Handle<GameObject>(hit);
    // Looked up separately from the press, so the drag target may be another object, such as a
    // scrolling area around a button.
    pointer.pointerDrag = Handle<GameObject>(ExecuteEvents::GetEventHandler<IDragHandler>(hit));
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        pointer.pointerDrag.Get(),
        [this](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(pointer); });
}

// Hover follows the pointer whether or not it is pressed; the drag logic runs only during a press.
void EventSystem::PointerMove(Vector2 position) {
    pointer.delta = position - pointer.position;
    pointer.position = position;
    pointer.pointerCurrentRaycast = Raycast(position);
    UpdateHover(pointer.pointerCurrentRaycast.gameObject.Get());
    if (!pressed) return;

    // The distance is measured from the press point, not from the last move. With a threshold of
    // 10, going from (100, 100) to (106, 108) is exactly 10 and counts as beyond. Coming back does
    // not make the press a click again.
    bool beyondThreshold = Vector2::Distance(position, pointer.pressPosition) >= dragThreshold;
    if (beyondThreshold) pointer.eligibleForClick = false;
    GameObject* drag = pointer.pointerDrag.Get();
    if (drag == nullptr) return;
    if (!pointer.dragging && (beyondThreshold || !pointer.useDragThreshold) && pointer.IsPointerMoving()) {
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [this](IBeginDragHandler& h) { h.OnBeginDrag(pointer); });
        pointer.dragging = true;
        // A press on something other than the dragged object ends here.
        GameObject* press = pointer.pointerPress.Get();
        // Sends the pressed object its pointer up early, then clears it so that PointerUp neither
        // repeats the event nor clicks it.
        if (press != nullptr && press != drag) {
            ExecuteEvents::Execute<IPointerUpHandler>(press, [this](IPointerUpHandler& h) { h.OnPointerUp(pointer); });
            pointer.eligibleForClick = false;
            pointer.pointerPress.Reset();
            pointer.rawPointerPress.Reset();
        }
    }
    // The move that begins a drag also delivers the first drag event. The target is read again
    // because a handler may have changed it.
    if (pointer.dragging) {
        ExecuteEvents::Execute<IDragHandler>(pointer.pointerDrag.Get(), [this](IDragHandler& h) { h.OnDrag(pointer); });
    }
}

void EventSystem::PointerUp(Vector2 position) {
    if (!pressed) return;
    // A release at a new position is first handled as a move, so the drag reaches the final point
    // and the threshold is checked there.
    if (position != pointer.position) PointerMove(position);
    pointer.pointerCurrentRaycast = Raycast(position);
    GameObject* hit = pointer.pointerCurrentRaycast.gameObject.Get();

    GameObject* press = pointer.pointerPress.Get();
    ExecuteEvents::Execute<IPointerUpHandler>(press, [this](IPointerUpHandler& h) { h.OnPointerUp(pointer); });
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    // The press must also be the click handler found under the release. A short drag that skipped
    // the threshold can still be eligible; it then gets a click instead of a drop, and end-drag
    // follows either way.
    if (press != nullptr && press == clickHandler && pointer.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(press,
                                                     [this](IPointerClickHandler& h) { h.OnPointerClick(pointer); });
    } else if (pointer.dragging) {
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(hit, [this](IDropHandler& h) { h.OnDrop(pointer); });
    }
    if (pointer.dragging) {
        ExecuteEvents::Execute<IEndDragHandler>(pointer.pointerDrag.Get(),
                                                [this](IEndDragHandler& h) { h.OnEndDrag(pointer); });
    }
    // Cleared only after the release events, so their handlers can still read the press and drag
    // targets.
    ReleasePress();
    UpdateHover(hit);
}

// Only resets state and calls no handler; the caller must send any closing events first.
void EventSystem::ReleasePress() {
    pressed = false;
    pointer.eligibleForClick = false;
    pointer.dragging = false;
    pointer.pointerPress.Reset();
    pointer.rawPointerPress.Reset();
    pointer.pointerDrag.Reset();
}

}  // namespace Platform::Engine

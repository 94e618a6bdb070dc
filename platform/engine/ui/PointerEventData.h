#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/Vector2.h"

namespace Platform::Engine {

class EventSystem;

// What the pointer hit: the top-most raycast-target graphic's object.
struct RaycastResult {
    Handle<GameObject> gameObject;
    Vector2 screenPosition;
    // The camera of the hit graphic's canvas (null for an overlay).
    Handle<Camera> eventCamera;
    bool IsValid() const { return static_cast<bool>(gameObject); }
};

// The one pointer (the left mouse button or the touch it stands for) as the
// event system tracks it, handed to every pointer handler.
class PointerEventData {
public:
    explicit PointerEventData(EventSystem& system) : system(&system) {}

    EventSystem& GetEventSystem() const { return *system; }

    int pointerId = 0;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The object the pointer is over (the hit), the object that took the
    // press, the hit at the press, and the object being dragged.
    Handle<GameObject> pointerEnter;
    Handle<GameObject> pointerPress;
    Handle<GameObject> rawPointerPress;
    Handle<GameObject> pointerDrag;
    // Still a click if released over the pressed object: false once the
    // pointer moved beyond the drag threshold.
    bool eligibleForClick = false;
    bool dragging = false;
    // Cleared by a drag handler that wants drags to start at once (a slider).
    bool useDragThreshold = true;
    int clickCount = 0;
    double clickTime = 0;

    Camera* PressEventCamera() const { return pointerPressRaycast.eventCamera.Get(); }
    Camera* EnterEventCamera() const { return pointerCurrentRaycast.eventCamera.Get(); }
    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0; }

    bool Used() const { return used; }
    void Use() { used = true; }
    void Reset() { used = false; }

private:
    EventSystem* system;
    bool used = false;
};

}  // namespace Platform::Engine

#pragma once

#include "platform/runtime/Object.h"

namespace Platform::Engine {

class PointerEventData;

// What a component implements to receive pointer events. The event system
// sends each event to the components of the nearest object, from the hit
// upward, that has an enabled component implementing the handler.

class IPointerEnterHandler : public virtual Runtime::Object {
public:
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class IPointerExitHandler : public virtual Runtime::Object {
public:
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
class IPointerDownHandler : public virtual Runtime::Object {
public:
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler : public virtual Runtime::Object {
public:
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler : public virtual Runtime::Object {
public:
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class IInitializePotentialDragHandler : public virtual Runtime::Object {
public:
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
class IBeginDragHandler : public virtual Runtime::Object {
public:
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler : public virtual Runtime::Object {
public:
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler : public virtual Runtime::Object {
public:
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
class IDropHandler : public virtual Runtime::Object {
public:
    virtual void OnDrop(PointerEventData& eventData) = 0;
};
class ISelectHandler : public virtual Runtime::Object {
public:
    virtual void OnSelect() = 0;
};
class IDeselectHandler : public virtual Runtime::Object {
public:
    virtual void OnDeselect() = 0;
};

}  // namespace Platform::Engine

#pragma once

#include <exception>

#include "platform/engine/Engine.h"

namespace Platform::Engine::ExecuteEvents {

// Whether the object has an enabled component implementing the handler.
template <class Handler>
bool CanHandle(const GameObject& object) {
    if (!object.ActiveInHierarchy()) return false;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        if (component.IsActiveAndEnabled() && dynamic_cast<Handler*>(&component) != nullptr) return true;
    }
    return false;
}

// The nearest object, from `start` upward, that can handle the event.
template <class Handler>
GameObject* GetEventHandler(GameObject* start) {
    for (GameObject* object = start; object != nullptr; object = object->Parent()) {
        if (CanHandle<Handler>(*object)) return object;
    }
    return nullptr;
}

// Calls `call(handler)` on every enabled component of the object that
// implements the handler, in component order; an error from one is logged as
// unhandled and the others still run. Returns whether any was called.
template <class Handler, class Call>
bool Execute(GameObject* object, Call call) {
    if (object == nullptr) return false;
    bool handled = false;
    Handle<GameObject> alive(object);
    for (std::size_t i = 0; alive && i < object->ComponentCount(); ++i) {
        Component& component = object->ComponentAt(i);
        auto* handler = dynamic_cast<Handler*>(&component);
        if (handler == nullptr || !component.IsActiveAndEnabled()) continue;
        handled = true;
        try {
            call(*handler);
        } catch (...) {
            object->GetEngine().Log().Unhandled(std::current_exception(), &component);
        }
    }
    return handled;
}

// Execute on the nearest handler from `start` upward; returns that object.
template <class Handler, class Call>
GameObject* ExecuteHierarchy(GameObject* start, Call call) {
    GameObject* target = GetEventHandler<Handler>(start);
    Execute<Handler>(target, call);
    return target;
}

}  // namespace Platform::Engine::ExecuteEvents

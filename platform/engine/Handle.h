#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <type_traits>

#include "platform/engine/EngineObject.h"
#include "platform/runtime/Exceptions.h"

namespace Platform::Engine {

// A non-owning reference to an engine object (a game object, a component, or
// a component seen through one of its interfaces). It reads as absent once the
// target is destroyed: the engine's "a destroyed object equals null" test.
// Two handles are equal when they reach the same live target, or are both
// absent.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    // Throws InvalidCastException when the target is not an engine object.
    Handle(T* target) : target(target) {
        if (target != nullptr) anchor = AnchorOf(target);
    }
    Handle(T& target) : Handle(&target) {}

    template <class U>
    requires(std::convertible_to<U*, T*> && !std::same_as<U, T>) Handle(const Handle<U>& other) : target(other.Get()) {
        if (target != nullptr) anchor = other.AnchorRef();
    }

    // The target, or null when it is absent.
    T* Get() const { return anchor.expired() ? nullptr : target; }
    explicit operator bool() const { return !anchor.expired(); }

    // Throws NullReferenceException when the target is absent.
    T* operator->() const { return &Require(); }
    T& operator*() const { return Require(); }

    void Reset() {
        target = nullptr;
        anchor.reset();
    }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Handle& a, std::nullptr_t) { return !a; }

    const std::weak_ptr<const void>& AnchorRef() const { return anchor; }

private:
    T& Require() const {
        T* live = Get();
        if (live == nullptr)
            throw Runtime::NullReferenceException("The object of this handle has been destroyed or was never set");
        return *live;
    }

    static std::weak_ptr<const void> AnchorOf(T* target) {
        if constexpr (std::is_base_of_v<EngineObject, T>) {
            return static_cast<const EngineObject*>(target)->Anchor();
        } else {
            auto* object = dynamic_cast<const EngineObject*>(target);
            if (object == nullptr) throw Runtime::InvalidCastException("A handle can only refer to an engine object");
            return object->Anchor();
        }
    }

    T* target = nullptr;
    std::weak_ptr<const void> anchor;
};

template <class T>
Handle<T> MakeHandle(T* target) {
    return Handle<T>(target);
}

}  // namespace Platform::Engine

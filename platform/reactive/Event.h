#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/reactive/Disposable.h"
#include "platform/reactive/ObserverList.h"

namespace Platform::Reactive {

// A plain multicast event: Add returns the registration, disposing it
// removes the handler. Handlers run in the order they were added; adding or
// removing during a raise follows the rules of ObserverList.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    DisposablePtr Add(Handler handler) {
        if (!handler) return Disposable::Empty();
        return handlers.Add(std::move(handler));
    }

    void Raise(Args... args) {
        handlers.ForEach([&](Handler& handler) { handler(args...); });
    }

    void RemoveAll() { handlers.Clear(); }
    std::size_t Count() const { return handlers.Count(); }
    bool Empty() const { return handlers.Empty(); }

private:
    ObserverList<Handler> handlers;
};

}  // namespace Platform::Reactive

/*
 * Finds or attaches the engine's single quit hook and wraps each handler so that whatever it
 * throws goes to the engine's log.
 */
#include "platform/engine/scenes/ApplicationQuit.h"

#include <exception>
#include <memory>
#include <utility>

#include "platform/engine/Engine.h"

namespace Platform::Engine {

ApplicationQuit& ApplicationQuit::Of(Engine& engine) {
    if (auto* found = engine.Find<ApplicationQuit>()) return *found;
    auto created = std::make_shared<ApplicationQuit>(engine);
    ApplicationQuit& result = *created;
    engine.Attach<ApplicationQuit>(std::move(created));
    return result;
}

Reactive::DisposablePtr ApplicationQuit::OnQuitting(std::function<void()> handler) {
    if (!handler) return Reactive::Disposable::Empty();
    return quitting.Add([this, handler = std::move(handler)] {
        try {
            handler();
        } catch (...) {
            engine.Log().Unhandled(std::current_exception());
        }
    });
}

void ApplicationQuit::Quit() {
    if (isQuitting) return;
    // Set before raising, so a handler that calls Quit again returns at once and one that asks
    // IsQuitting is told true.
    isQuitting = true;
    quitting.Raise();
}

}  // namespace Platform::Engine

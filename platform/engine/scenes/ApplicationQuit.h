#pragma once

#include <functional>

#include "platform/reactive/Disposable.h"
#include "platform/reactive/Event.h"

namespace Platform::Engine {

class Engine;

// The application-quit hook: the runner that owns the frame loop calls Quit
// once when the program ends (the window closes, a headless run has done its
// frames), and whatever must run at exit registers with OnQuitting. One per
// engine, attached on first use.
class ApplicationQuit {
public:
    explicit ApplicationQuit(Engine& engine) : engine(engine) {}
    ApplicationQuit(const ApplicationQuit&) = delete;
    ApplicationQuit& operator=(const ApplicationQuit&) = delete;

    static ApplicationQuit& Of(Engine& engine);

    // Runs the handler when the application quits, in registration order,
    // until the registration is disposed. A handler's error is logged and the
    // others still run.
    Reactive::DisposablePtr OnQuitting(std::function<void()> handler);
    bool IsQuitting() const { return isQuitting; }
    // Runs the handlers the first time; later calls do nothing.
    void Quit();

private:
    Engine& engine;
    Reactive::Event<> quitting;
    bool isQuitting = false;
};

}  // namespace Platform::Engine

#pragma once

#include <memory>

#include "platform/reactive/IObservable.h"
#include "platform/reactive/ObserverList.h"
#include "platform/runtime/IDisposable.h"

namespace Platform::Engine {

class EngineLog;

// A stream of engine ticks (the per-frame update stream, one Unit per frame in
// the update phase; the fixed-step stream, one per fixed step), to the
// listeners in the order they subscribed. A listener that throws has its
// error logged as unhandled and stays subscribed, and the others still hear
// the frame: one failing listener must not stop the ticking of the rest.
class UpdateStream final : public Reactive::IObservable<Runtime::Unit> {
public:
    explicit UpdateStream(EngineLog& log) : log(log) {}

    void Publish();
    std::size_t ListenerCount() const { return observers.Count(); }

protected:
    Reactive::DisposablePtr SubscribeCore(std::shared_ptr<Reactive::IObserver<Runtime::Unit>> observer) override {
        return observers.Add(std::move(observer));
    }

private:
    EngineLog& log;
    Reactive::ObserverList<std::shared_ptr<Reactive::IObserver<Runtime::Unit>>> observers;
};

}  // namespace Platform::Engine

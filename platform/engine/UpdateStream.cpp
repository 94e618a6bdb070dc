/*
 * Sends one empty tick to every observer, catching exceptions around each call so that one failure
 * cannot end the loop.
 */
#include "platform/engine/UpdateStream.h"

#include <exception>

#include "platform/engine/EngineLog.h"

namespace Platform::Engine {

void UpdateStream::Publish() {
    observers.ForEach([this](const std::shared_ptr<Reactive::IObserver<Runtime::Unit>>& observer) {
        try {
            observer->OnNext(Runtime::Unit{});
        } catch (...) {
            log.Unhandled(std::current_exception());
        }
    });
}

}  // namespace Platform::Engine

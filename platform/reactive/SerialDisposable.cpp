/*
 * Replaces and releases the held disposable, storing the new state before disposing the old one.
 */
#include "platform/reactive/SerialDisposable.h"

#include <utility>

namespace Platform::Reactive {

void SerialDisposable::SetDisposable(DisposablePtr disposable) {
    if (isDisposed) {
        if (disposable) disposable->Dispose();
        return;
    }
    // If the old one's Dispose calls back here, it finds the replacement in place.
    DisposablePtr previous = std::exchange(current, std::move(disposable));
    if (previous) previous->Dispose();
}

void SerialDisposable::Dispose() {
    if (isDisposed) return;
    isDisposed = true;
    DisposablePtr previous = std::exchange(current, nullptr);
    if (previous) previous->Dispose();
}

}  // namespace Platform::Reactive

#pragma once

#include "platform/reactive/Disposable.h"

namespace Platform::Reactive {

// Holds one disposable at a time: setting a new one disposes the previous
// one; once disposed, whatever is set is disposed at once.
class SerialDisposable final : public Runtime::IDisposable {
public:
    const DisposablePtr& Current() const { return current; }
    void SetDisposable(DisposablePtr disposable);
    void Dispose() override;
    bool IsDisposed() const { return isDisposed; }

private:
    DisposablePtr current;
    bool isDisposed = false;
};

}  // namespace Platform::Reactive

#pragma once

#include <functional>
#include <memory>

#include "platform/runtime/IDisposable.h"

namespace Platform::Reactive {

using DisposablePtr = std::shared_ptr<Runtime::IDisposable>;

// Runs its action on the first Dispose only, then lets go of it.
class AnonymousDisposable final : public Runtime::IDisposable {
public:
    explicit AnonymousDisposable(std::function<void()> action) : action(std::move(action)) {}
    void Dispose() override;
    bool IsDisposed() const { return isDisposed; }

private:
    std::function<void()> action;
    bool isDisposed = false;
};

namespace Disposable {

DisposablePtr Create(std::function<void()> action);

// Shared and stateless: disposing it does nothing.
const DisposablePtr& Empty();

}  // namespace Disposable

}  // namespace Platform::Reactive

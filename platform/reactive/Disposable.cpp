#include "platform/reactive/Disposable.h"

namespace Platform::Reactive {

void AnonymousDisposable::Dispose() {
    if (isDisposed) return;
    isDisposed = true;
    // Taken out first so that the action may drop the last reference to us.
    auto taken = std::move(action);
    action = nullptr;
    if (taken) taken();
}

namespace {
class EmptyDisposable final : public Runtime::IDisposable {
public:
    void Dispose() override {}
};
}  // namespace

namespace Disposable {

DisposablePtr Create(std::function<void()> action) {
    return std::make_shared<AnonymousDisposable>(std::move(action));
}

const DisposablePtr& Empty() {
    static const DisposablePtr empty = std::make_shared<EmptyDisposable>();
    return empty;
}

}  // namespace Disposable

}  // namespace Platform::Reactive

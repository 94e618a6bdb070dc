#pragma once

#include <cstddef>
#include <vector>

#include "platform/reactive/Disposable.h"

namespace Platform::Reactive {

// Holds many disposables and releases them together, in the order added.
// Clear releases them and stays usable; Dispose releases them for good and
// releases at once whatever is added later. A disposal that throws does not
// stop the others: the first error is thrown once all are released.
class CompositeDisposable final : public Runtime::IDisposable {
public:
    CompositeDisposable() = default;
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;

    // An absent disposable is ignored.
    void Add(DisposablePtr disposable);
    // Disposes and removes the item; false when it was not held.
    bool Remove(const DisposablePtr& disposable);
    void Clear();
    void Dispose() override;

    std::size_t Count() const { return items.size(); }
    bool IsDisposed() const { return isDisposed; }

private:
    void DisposeAll();

    std::vector<DisposablePtr> items;
    bool isDisposed = false;
};

}  // namespace Platform::Reactive

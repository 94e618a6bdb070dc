#include "platform/reactive/CompositeDisposable.h"

#include <algorithm>
#include <exception>

namespace Platform::Reactive {

void CompositeDisposable::Add(DisposablePtr disposable) {
    if (!disposable) return;
    if (isDisposed) {
        disposable->Dispose();
        return;
    }
    items.push_back(std::move(disposable));
}

bool CompositeDisposable::Remove(const DisposablePtr& disposable) {
    auto found = std::find(items.begin(), items.end(), disposable);
    if (!disposable || found == items.end()) return false;
    DisposablePtr taken = std::move(*found);
    items.erase(found);
    taken->Dispose();
    return true;
}

void CompositeDisposable::Clear() {
    DisposeAll();
}

void CompositeDisposable::Dispose() {
    if (isDisposed) return;
    isDisposed = true;
    DisposeAll();
}

// The items are taken out before any is disposed, so a disposal may add to,
// clear or dispose this composite. The buffer is handed back afterwards so a
// presenter clearing on every model change does not allocate.
void CompositeDisposable::DisposeAll() {
    std::vector<DisposablePtr> taken;
    taken.swap(items);
    std::exception_ptr firstError;
    for (auto& disposable : taken) {
        try {
            disposable->Dispose();
        } catch (...) {
            if (!firstError) firstError = std::current_exception();
        }
    }
    taken.clear();
    if (items.empty()) items.swap(taken);
    if (firstError) std::rethrow_exception(firstError);
}

}  // namespace Platform::Reactive

#pragma once

#include <vector>

#include "platform/reactive/CollectionEvents.h"
#include "platform/reactive/IObservable.h"
#include "platform/runtime/IDisposable.h"

namespace Platform::Reactive {

// An observable dictionary as its readers see it; events follow the change
// they report, synchronously.
template <class TKey, class TValue>
class IReadOnlyReactiveDictionary : public virtual Runtime::Object {
public:
    virtual int Count() const = 0;
    // Fails with a key-not-found error for a missing key.
    virtual const TValue& operator[](const TKey& key) const = 0;
    virtual bool ContainsKey(const TKey& key) const = 0;
    virtual bool TryGetValue(const TKey& key, TValue& value) const = 0;
    virtual std::vector<TKey> Keys() const = 0;
    virtual std::vector<TValue> Values() const = 0;

    virtual ObservablePtr<DictionaryAddEvent<TKey, TValue>> ObserveAdd() = 0;
    virtual ObservablePtr<int> ObserveCountChanged(NotifyCurrentCount notifyCurrentCount = NotifyCurrentCount::No) = 0;
    virtual ObservablePtr<DictionaryRemoveEvent<TKey, TValue>> ObserveRemove() = 0;
    virtual ObservablePtr<DictionaryReplaceEvent<TKey, TValue>> ObserveReplace() = 0;
    virtual ObservablePtr<Runtime::Unit> ObserveReset() = 0;
};

template <class TKey, class TValue>
class IReactiveDictionary : public virtual IReadOnlyReactiveDictionary<TKey, TValue> {
public:
    // An existing key: replace; a new key: add.
    virtual void Set(const TKey& key, TValue value) = 0;
    // A duplicate key fails with an argument error.
    virtual void Add(const TKey& key, TValue value) = 0;
    virtual bool Remove(const TKey& key) = 0;
    // Removes only when the key holds an equal value.
    virtual bool Remove(const TKey& key, const TValue& value) = 0;
    virtual void Clear() = 0;
};

}  // namespace Platform::Reactive

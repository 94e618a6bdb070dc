#pragma once

#include "platform/reactive/CollectionEvents.h"
#include "platform/reactive/IObservable.h"
#include "platform/runtime/IDisposable.h"

namespace Platform::Reactive {

// An observable list as its readers see it. Every event is published after
// the change it reports, synchronously, inside the changing call.
template <class T>
class IReadOnlyReactiveCollection : public virtual Runtime::Object {
public:
    virtual int Count() const = 0;
    // Fails with an argument-out-of-range error outside [0, Count).
    virtual const T& operator[](int index) const = 0;

    virtual ObservablePtr<CollectionAddEvent<T>> ObserveAdd() = 0;
    // The new count after each add, remove and clear of a non-empty list;
    // with NotifyCurrentCount::Yes the current count comes at once on subscribe.
    virtual ObservablePtr<int> ObserveCountChanged(NotifyCurrentCount notifyCurrentCount = NotifyCurrentCount::No) = 0;
    virtual ObservablePtr<CollectionMoveEvent<T>> ObserveMove() = 0;
    virtual ObservablePtr<CollectionRemoveEvent<T>> ObserveRemove() = 0;
    virtual ObservablePtr<CollectionReplaceEvent<T>> ObserveReplace() = 0;
    virtual ObservablePtr<Runtime::Unit> ObserveReset() = 0;
};

template <class T>
class IReactiveCollection : public virtual IReadOnlyReactiveCollection<T> {
public:
    virtual void SetItem(int index, T value) = 0;
    virtual void Add(T value) = 0;
    virtual void Insert(int index, T value) = 0;
    virtual bool Remove(const T& value) = 0;
    virtual void RemoveAt(int index) = 0;
    virtual void Move(int oldIndex, int newIndex) = 0;
    virtual void Clear() = 0;
};

}  // namespace Platform::Reactive

#pragma once

#include <memory>
#include <utility>

#include "platform/reactive/IReactiveProperty.h"
#include "platform/reactive/ObserverList.h"
#include "platform/reactive/ValueEquality.h"

namespace Platform::Reactive {

// A writable observable value.
// - Subscribe delivers the current value inside the call, then adds the
//   observer (so it is not part of a publication already running).
// - SetValue of an equal value publishes nothing; a different value is
//   stored first and then published synchronously in subscription order.
// - A subscriber that writes during a publication starts a nested one; the
//   outer publication then goes on to its remaining subscribers with its own
//   (older) value.
// - Dispose completes the current observers and drops them; afterwards the
//   value can still be read and written, and Subscribe only completes.
// A set allocates nothing; for strings the stored copy reuses its capacity.
template <class T>
class ReactiveProperty : public IReactiveProperty<T>, public virtual Runtime::IDisposable {
public:
    ReactiveProperty() : value() {}
    explicit ReactiveProperty(T initialValue) : value(std::move(initialValue)) {}
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    T Value() const override { return value; }
    // The stored value without a copy; valid until the next write.
    const T& CurrentValue() const { return value; }
    bool HasValue() const override { return true; }

    void SetValue(T newValue) override {
        if (ValueEquals(value, newValue)) return;
        value = newValue;
        Publish(newValue);
    }

    // Publishes even when the value is unchanged.
    void SetValueAndForceNotify(T newValue) {
        value = newValue;
        Publish(newValue);
    }

    void Dispose() override {
        if (isDisposed) return;
        isDisposed = true;
        observers.ForEach([](auto& observer) { observer->OnCompleted(); });
        observers.Clear();
    }

    bool IsDisposed() const { return isDisposed; }
    bool HasObservers() const { return !observers.Empty(); }
    std::size_t ObserverCount() const { return observers.Count(); }

protected:
    template <class Invoke>
    void ForEachObserver(Invoke&& invoke) {
        observers.ForEach(std::forward<Invoke>(invoke));
    }

    DisposablePtr SubscribeCore(std::shared_ptr<IObserver<T>> observer) override {
        if (isDisposed) {
            observer->OnCompleted();
            return Disposable::Empty();
        }
        // A copy: the observer may write the property while it holds the
        // value it was given.
        const T current = value;
        observer->OnNext(current);
        if (isDisposed) return Disposable::Empty();
        return observers.Add(std::move(observer));
    }

private:
    // `published` is this publication's own copy: nested writes change
    // `value`, not it.
    void Publish(const T& published) {
        if (isDisposed) return;
        observers.ForEach([&published](auto& observer) { observer->OnNext(published); });
    }

    T value;
    ObserverList<std::shared_ptr<IObserver<T>>> observers;
    bool isDisposed = false;
};

}  // namespace Platform::Reactive

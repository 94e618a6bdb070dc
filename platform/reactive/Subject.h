#pragma once

#include <concepts>
#include <exception>
#include <memory>
#include <utility>

#include "platform/reactive/IObservable.h"
#include "platform/reactive/ObserverList.h"
#include "platform/runtime/IDisposable.h"

namespace Platform::Reactive {

// Publishes to its current subscribers and keeps nothing for later ones.
// OnCompleted / OnError end the stream for everyone (a later subscriber is
// told at once). Dispose drops the subscribers without telling them; a
// disposed subject ignores every call and hands out empty subscriptions.
template <class T>
class Subject final : public IObservable<T>, public IObserver<T>, public virtual Runtime::IDisposable {
public:
    Subject() = default;
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    void OnNext(const T& value) override {
        if (isStopped || isDisposed) return;
        observers.ForEach([&value](auto& observer) { observer->OnNext(value); });
    }

    void OnNext() requires std::same_as<T, Runtime::Unit> { OnNext(Runtime::Unit{}); }

    void OnError(std::exception_ptr error) override {
        if (isStopped || isDisposed) return;
        isStopped = true;
        this->error = error;
        observers.ForEach([&error](auto& observer) { observer->OnError(error); });
        observers.Clear();
    }

    void OnCompleted() override {
        if (isStopped || isDisposed) return;
        isStopped = true;
        observers.ForEach([](auto& observer) { observer->OnCompleted(); });
        observers.Clear();
    }

    void Dispose() override {
        isDisposed = true;
        observers.Clear();
    }

    bool HasObservers() const { return !observers.Empty(); }
    bool IsDisposed() const { return isDisposed; }

protected:
    DisposablePtr SubscribeCore(std::shared_ptr<IObserver<T>> observer) override {
        if (isDisposed) return Disposable::Empty();
        if (isStopped) {
            if (error) {
                observer->OnError(error);
            } else {
                observer->OnCompleted();
            }
            return Disposable::Empty();
        }
        return observers.Add(std::move(observer));
    }

private:
    ObserverList<std::shared_ptr<IObserver<T>>> observers;
    std::exception_ptr error;
    bool isStopped = false;
    bool isDisposed = false;
};

}  // namespace Platform::Reactive

#pragma once

#include <exception>
#include <memory>
#include <utility>

#include "platform/reactive/IReadOnlyReactiveProperty.h"
#include "platform/reactive/ReactiveProperty.h"

namespace Platform::Reactive {

// A property that follows a stream: it starts at an initial value, takes
// every value the stream delivers and publishes only changes, with the same
// rules as ReactiveProperty. It subscribes to the stream when built (so
// Value is current without subscribers of its own) and keeps that
// subscription until it is disposed or destroyed. When the stream ends, the
// value stays and its subscribers are completed; later subscribers receive
// the value, then completion. A stream error goes on to the subscribers.
template <class T>
class ReadOnlyReactiveProperty final : public IReadOnlyReactiveProperty<T>, public virtual Runtime::IDisposable {
public:
    ReadOnlyReactiveProperty(ObservablePtr<T> source, T initialValue) : inner(std::move(initialValue)) {
        if (!source) throw Runtime::ArgumentNullException("source");
        sourceSubscription =
            source->Subscribe([this](const T& value) { inner.SetValue(value); },
                              [this](std::exception_ptr error) {
                                  inner.ForEachObserver([&error](auto& observer) { observer->OnError(error); });
                              },
                              [this] {
                                  isSourceCompleted = true;
                                  inner.Dispose();
                              });
    }
    ~ReadOnlyReactiveProperty() override { ReleaseSource(); }
    ReadOnlyReactiveProperty(const ReadOnlyReactiveProperty&) = delete;
    ReadOnlyReactiveProperty& operator=(const ReadOnlyReactiveProperty&) = delete;

    T Value() const override { return inner.CurrentValue(); }
    const T& CurrentValue() const { return inner.CurrentValue(); }
    bool HasValue() const override { return true; }
    bool HasObservers() const { return inner.HasObservers(); }

    // Ends the following of the stream and completes the subscribers.
    void Dispose() override {
        ReleaseSource();
        inner.Dispose();
    }

protected:
    DisposablePtr SubscribeCore(std::shared_ptr<IObserver<T>> observer) override {
        if (isSourceCompleted) {
            observer->OnNext(inner.CurrentValue());
            observer->OnCompleted();
            return Disposable::Empty();
        }
        return inner.Subscribe(std::move(observer));
    }

private:
    class Inner final : public ReactiveProperty<T> {
    public:
        using ReactiveProperty<T>::ReactiveProperty;
        using ReactiveProperty<T>::ForEachObserver;
    };

    void ReleaseSource() {
        if (auto subscription = std::exchange(sourceSubscription, nullptr)) subscription->Dispose();
    }

    Inner inner;
    DisposablePtr sourceSubscription;
    bool isSourceCompleted = false;
};

template <class Source>
std::shared_ptr<ReadOnlyReactiveProperty<ElementOf<Source>>> ToReadOnlyReactiveProperty(
    std::shared_ptr<Source> source, ElementOf<Source> initialValue = {}) {
    using T = ElementOf<Source>;
    return std::make_shared<ReadOnlyReactiveProperty<T>>(ObservablePtr<T>(std::move(source)), std::move(initialValue));
}

}  // namespace Platform::Reactive

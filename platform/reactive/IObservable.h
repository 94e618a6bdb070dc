#pragma once

#include <memory>
#include <utility>

#include "platform/reactive/Disposable.h"
#include "platform/reactive/IObserver.h"
#include "platform/reactive/Observer.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/Object.h"

namespace Platform::Reactive {

// A stream of T. Implementations override SubscribeCore; the Subscribe
// overloads here are the one public entry, so a derived class never hides
// the lambda forms by declaring a Subscribe of its own.
//
// Errors thrown by a handler are not caught by the stream: they leave the
// publishing call (SetValue, OnNext, Raise ...) and reach its caller. The
// subscribers after the thrower are not reached by that publication; the
// thrower stays subscribed.
template <class T>
class IObservable : public virtual Runtime::Object {
public:
    using ValueType = T;

    DisposablePtr Subscribe(std::shared_ptr<IObserver<T>> observer) {
        if (!observer) throw Runtime::ArgumentNullException("observer");
        return SubscribeCore(std::move(observer));
    }

    template <NextHandler<T> NextFn>
    DisposablePtr Subscribe(NextFn onNext) {
        return SubscribeCore(MakeObserver<T>(std::move(onNext)));
    }

    template <NextHandler<T> NextFn, ErrorHandler ErrorFn>
    DisposablePtr Subscribe(NextFn onNext, ErrorFn onError) {
        return SubscribeCore(MakeObserver<T>(std::move(onNext), std::move(onError)));
    }

    template <NextHandler<T> NextFn, CompletedHandler CompletedFn>
    requires(!ErrorHandler<CompletedFn>) DisposablePtr Subscribe(NextFn onNext, CompletedFn onCompleted) {
        return SubscribeCore(MakeObserver<T>(std::move(onNext), RethrowError{}, std::move(onCompleted)));
    }

    template <NextHandler<T> NextFn, ErrorHandler ErrorFn, CompletedHandler CompletedFn>
    DisposablePtr Subscribe(NextFn onNext, ErrorFn onError, CompletedFn onCompleted) {
        return SubscribeCore(MakeObserver<T>(std::move(onNext), std::move(onError), std::move(onCompleted)));
    }

protected:
    virtual DisposablePtr SubscribeCore(std::shared_ptr<IObserver<T>> observer) = 0;
};

template <class T>
using ObservablePtr = std::shared_ptr<IObservable<T>>;

// The value type of any observable type, for operators that take their
// source as a pointer to a concrete type (a property, a subject).
template <class Source>
using ElementOf = typename Source::ValueType;

}  // namespace Platform::Reactive

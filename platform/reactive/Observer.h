#pragma once

#include <concepts>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/reactive/IObserver.h"

namespace Platform::Reactive {

// A value handler may take the value or, where the value carries nothing
// worth reading (Unit), no argument at all.
template <class F, class T>
concept NextHandler = std::invocable<F&, const T&> || std::invocable<F&>;
template <class F>
concept ErrorHandler = std::invocable<F&, std::exception_ptr>;
template <class F>
concept CompletedHandler = std::invocable<F&>;

// An unhandled stream error is not swallowed: it is thrown on to whoever
// delivered it, as the library the system was written against does.
struct RethrowError {
    [[noreturn]] void operator()(std::exception_ptr error) const { std::rethrow_exception(error); }
};
struct IgnoreCompleted {
    void operator()() const {}
};

// An observer made of handlers; the handlers live inside it, so a lambda
// subscription costs one allocation.
template <class T, class NextFn, class ErrorFn = RethrowError, class CompletedFn = IgnoreCompleted>
class AnonymousObserver final : public IObserver<T> {
public:
    AnonymousObserver(NextFn onNext, ErrorFn onError, CompletedFn onCompleted)
        : onNext(std::move(onNext)), onError(std::move(onError)), onCompleted(std::move(onCompleted)) {}

    void OnNext(const T& value) override {
        if constexpr (std::invocable<NextFn&, const T&>) {
            onNext(value);
        } else {
            onNext();
        }
    }
    void OnError(std::exception_ptr error) override { onError(std::move(error)); }
    void OnCompleted() override { onCompleted(); }

private:
    NextFn onNext;
    ErrorFn onError;
    CompletedFn onCompleted;
};

template <class T, class NextFn, class ErrorFn = RethrowError, class CompletedFn = IgnoreCompleted>
std::shared_ptr<IObserver<T>> MakeObserver(NextFn onNext, ErrorFn onError = {}, CompletedFn onCompleted = {}) {
    return std::make_shared<AnonymousObserver<T, NextFn, ErrorFn, CompletedFn>>(std::move(onNext), std::move(onError),
                                                                                std::move(onCompleted));
}

// An observer that handles values itself and passes the end of the stream on
// to a downstream observer: the body of most operators.
template <class T, class U, class NextFn>
std::shared_ptr<IObserver<T>> MakeForwardingObserver(std::shared_ptr<IObserver<U>> downstream, NextFn onNext) {
    auto errorTarget = downstream;
    auto completedTarget = downstream;
    return MakeObserver<T>(
        std::move(onNext), [target = std::move(errorTarget)](std::exception_ptr e) { target->OnError(std::move(e)); },
        [target = std::move(completedTarget)] { target->OnCompleted(); });
}

template <class T, class U>
class ConvertingObserver final : public IObserver<T> {
public:
    explicit ConvertingObserver(std::shared_ptr<IObserver<U>> target) : target(std::move(target)) {}
    void OnNext(const T& value) override { target->OnNext(static_cast<U>(value)); }
    void OnError(std::exception_ptr error) override { target->OnError(std::move(error)); }
    void OnCompleted() override { target->OnCompleted(); }

private:
    std::shared_ptr<IObserver<U>> target;
};

// An observer of U used as an observer of T, where every T is a U (an
// observer of a base class or interface observing a derived one). An absent
// observer stays absent.
template <class T, class U>
requires std::convertible_to<const T&, U> std::shared_ptr<IObserver<T>> ObserverAs(
    std::shared_ptr<IObserver<U>> observer) {
    if constexpr (std::is_same_v<T, U>) {
        return observer;
    } else {
        if (!observer) return nullptr;
        return std::make_shared<ConvertingObserver<T, U>>(std::move(observer));
    }
}

}  // namespace Platform::Reactive

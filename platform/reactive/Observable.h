/*
 * Builds streams lazily: an operator only wraps its source in an AnonymousObservable, and work
 * starts when someone subscribes. Subscribing then runs the stored function, which creates fresh
 * state, subscribes upstream and returns what ends that subscription. Operators over one source
 * wrap the downstream observer with a lambda for the values, while those over several sources
 * share counters and gather their subscriptions in a CompositeDisposable. The state has no locks,
 * so calls reaching one subscription must not overlap from different threads.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Event.h"
#include "platform/reactive/IObservable.h"
#include "platform/reactive/ValueEquality.h"
#include "platform/runtime/IDisposable.h"

// The stream operators the system uses. Each takes its source as a shared
// pointer of any observable type (a property, a subject, another operator)
// and keeps it alive; state that belongs to one subscription (the last value
// seen, a count) lives in that subscription, as in the library the system
// was written against.
namespace Platform::Reactive {

// An observable whose Subscribe runs a function.
template <class T, class SubscribeFunction>
class AnonymousObservable final : public IObservable<T> {
public:
    explicit AnonymousObservable(SubscribeFunction subscribe) : subscribe(std::move(subscribe)) {}

protected:
    DisposablePtr SubscribeCore(std::shared_ptr<IObserver<T>> observer) override {
        // The same function object serves every subscriber, so state for one subscription has to
        // be created inside the call and not captured beforehand.
        DisposablePtr subscription = subscribe(std::move(observer));
        // A function may return null when it has nothing to release; the swap lets callers dispose
        // the result without a check.
        return subscription ? subscription : Disposable::Empty();
    }

private:
    SubscribeFunction subscribe;
};

// T must be named by the caller, as it cannot be deduced from the function; the function's type is
// deduced, which lets lambdas be stored without std::function.
template <class T, class SubscribeFunction>
ObservablePtr<T> CreateObservable(SubscribeFunction subscribe) {
    return std::make_shared<AnonymousObservable<T, SubscribeFunction>>(std::move(subscribe));
}

template <class Source>
ObservablePtr<ElementOf<Source>> AsObservable(std::shared_ptr<Source> source) {
    // An upcast of the same object, not a wrapper: it narrows the static type but subscribes
    // directly to the source.
    return source;
}

// Completes at once.
template <class T>
ObservablePtr<T> Empty() {
    return CreateObservable<T>([](std::shared_ptr<IObserver<T>> observer) {
        // Runs before Subscribe returns, so there is nothing left to cancel.
        observer->OnCompleted();
        return Disposable::Empty();
    });
}

// Delivers the value, then completes.
template <class T>
ObservablePtr<T> Return(T value) {
    return CreateObservable<T>([value = std::move(value)](std::shared_ptr<IObserver<T>> observer) {
        observer->OnNext(value);
        observer->OnCompleted();
        return Disposable::Empty();
    });
}

template <class Source, class Predicate>
ObservablePtr<ElementOf<Source>> Where(std::shared_ptr<Source> source, Predicate predicate) {
    using T = ElementOf<Source>;
    ObservablePtr<T> upstream = std::move(source);
    return CreateObservable<T>([upstream, predicate](std::shared_ptr<IObserver<T>> observer) {
        // A second reference is needed because observer is moved in the same argument list that
        // builds the lambda, and the order of those arguments is unspecified. Capturing observer
        // there could store an already emptied pointer. The operators below do the same.
        auto target = observer;
        return upstream->Subscribe(MakeForwardingObserver<T>(
            std::move(observer), [target = std::move(target), predicate](const T& value) mutable {
                // The predicate is copied into each subscription, so a counter it holds by value
                // is not shared between subscribers.
                if (predicate(value)) target->OnNext(value);
            }));
    });
}

// The result type is decayed, so a selector that returns a reference still gives a stream of plain
// values.
template <class Source, class Selector>
auto Select(std::shared_ptr<Source> source, Selector selector) {
    using T = ElementOf<Source>;
    using R = std::decay_t<std::invoke_result_t<Selector&, const T&>>;
    ObservablePtr<T> upstream = std::move(source);
    return CreateObservable<R>([upstream, selector](std::shared_ptr<IObserver<R>> observer) {
        auto target = observer;
        return upstream->Subscribe(MakeForwardingObserver<T>(
            std::move(observer),
            [target = std::move(target), selector](const T& value) mutable { target->OnNext(selector(value)); }));
    });
}

// Useful for merging streams of different types, since Merge needs one common value type.
template <class Source>
ObservablePtr<Runtime::Unit> AsUnitObservable(std::shared_ptr<Source> source) {
    return Select(std::move(source), [](const auto&) { return Runtime::Unit{}; });
}

// Only neighbours are compared, so 1, 1, 2, 1 comes out as 1, 2, 1.
template <class Source>
ObservablePtr<ElementOf<Source>> DistinctUntilChanged(std::shared_ptr<Source> source) {
    using T = ElementOf<Source>;
    ObservablePtr<T> upstream = std::move(source);
    return CreateObservable<T>([upstream](std::shared_ptr<IObserver<T>> observer) {
        auto target = observer;
        return upstream->Subscribe(MakeForwardingObserver<T>(
            std::move(observer), [target = std::move(target), last = std::optional<T>()](const T& value) mutable {
                // The optional starts empty, which lets the first value through whatever it is.
                if (last && ValueEquals(*last, value)) return;
                // Stored before delivery, so a value published from inside OnNext is compared with
                // this one and not with its predecessor.
                last = value;
                target->OnNext(value);
            }));
    });
}

// Over a property, a count of 1 drops the current value given on subscribe and leaves only later
// changes.
template <class Source>
ObservablePtr<ElementOf<Source>> Skip(std::shared_ptr<Source> source, std::size_t count) {
    using T = ElementOf<Source>;
    ObservablePtr<T> upstream = std::move(source);
    return CreateObservable<T>([upstream, count](std::shared_ptr<IObserver<T>> observer) {
        auto target = observer;
        return upstream->Subscribe(MakeForwardingObserver<T>(
            std::move(observer), [target = std::move(target), remaining = count](const T& value) mutable {
                // Counting stops at zero, so the unsigned counter cannot wrap.
                if (remaining > 0) {
                    --remaining;
                    return;
                }
                target->OnNext(value);
            }));
    });
}

// The first `count` values, then completion; the source subscription ends
// with the last of them, even when that value arrives inside Subscribe.
template <class Source>
ObservablePtr<ElementOf<Source>> Take(std::shared_ptr<Source> source, std::size_t count) {
    using T = ElementOf<Source>;
    // Answered without touching the source; in the code below a zero counter would wrap on its
    // first decrement.
    if (count == 0) return Empty<T>();
    ObservablePtr<T> upstream = std::move(source);
    return CreateObservable<T>([upstream, count](std::shared_ptr<IObserver<T>> observer) {
        struct State {
            std::size_t remaining;
            bool done;
            // Weak because the subscription may own the observer that owns this state; a strong
            // pointer could then keep all three alive in a cycle.
            std::weak_ptr<Runtime::IDisposable> subscription;
        };
        auto state = std::make_shared<State>(State{count, false, {}});
        auto target = observer;
        DisposablePtr subscription = upstream->Subscribe(
            MakeForwardingObserver<T>(std::move(observer), [target = std::move(target), state](const T& value) {
                if (state->done) return;
                // Set before delivery, so a value published from inside the last OnNext is dropped
                // by the check above. With a count of 2, the first value leaves 1 and the second
                // leaves 0 and sets done.
                if (--state->remaining == 0) state->done = true;
                target->OnNext(value);
                if (!state->done) return;
                target->OnCompleted();
                // The lock fails while the source is still inside Subscribe, as the pointer is
                // only filled in afterwards.
                if (auto live = state->subscription.lock()) live->Dispose();
            }));
        state->subscription = subscription;
        // Handles a last value that came during Subscribe. First over a property ends here: the
        // current value takes remaining from 1 to 0, and the lambda had no subscription to dispose
        // yet.
        if (state->done) subscription->Dispose();
        return subscription;
    });
}

template <class Source>
ObservablePtr<ElementOf<Source>> First(std::shared_ptr<Source> source) {
    return Take(std::move(source), 1);
}

// Values of all sources as they come; completes when every source has.
template <class T>
ObservablePtr<T> Merge(std::vector<ObservablePtr<T>> sources) {
    return CreateObservable<T>([sources = std::move(sources)](std::shared_ptr<IObserver<T>> observer) {
        auto subscriptions = std::make_shared<CompositeDisposable>();
        auto running = std::make_shared<std::size_t>(sources.size());
        // With no sources, no completion handler would run to end the stream.
        if (sources.empty()) observer->OnCompleted();
        // Subscribing in order means that properties deliver their current values in source order.
        for (const auto& source : sources) {
            auto onNext = [observer](const T& value) { observer->OnNext(value); };
            auto onError = [observer](std::exception_ptr error) { observer->OnError(std::move(error)); };
            auto onCompleted = [observer, running] {
                // The counter starts at the full number of sources, so one that completes inside
                // its own Subscribe cannot end the stream before the later ones are subscribed.
                if (--*running == 0) observer->OnCompleted();
            };
            subscriptions->Add(source->Subscribe(std::move(onNext), std::move(onError), std::move(onCompleted)));
        }
        return DisposablePtr(subscriptions);
    });
}

// The first source sets the value type; the others must convert to an observable of that same
// type.
template <class First, class... Rest>
ObservablePtr<ElementOf<First>> Merge(std::shared_ptr<First> first, std::shared_ptr<Rest>... rest) {
    using T = ElementOf<First>;
    return Merge<T>(
        std::vector<ObservablePtr<T>>{ObservablePtr<T>(std::move(first)), ObservablePtr<T>(std::move(rest))...});
}

// Once every source has delivered, each new value of any of them delivers
// combine(latest values in source order). Over properties the first result
// comes inside Subscribe. Completes when every source has.
template <class T, class Combine>
auto CombineLatest(std::vector<ObservablePtr<T>> sources, Combine combine) {
    using R = std::decay_t<std::invoke_result_t<Combine&, const std::vector<T>&>>;
    return CreateObservable<R>([sources = std::move(sources), combine](std::shared_ptr<IObserver<R>> observer) {
        struct State {
            // Slots start default-constructed, so T needs a default constructor; combine does not
            // see them until each has been filled.
            std::vector<T> latest;
            std::vector<bool> hasValue;
            std::size_t missing;
            std::size_t running;
            Combine combine;
        };
        auto state = std::make_shared<State>(State{std::vector<T>(sources.size()), std::vector<bool>(sources.size()),
                                                   sources.size(), sources.size(), combine});
        auto subscriptions = std::make_shared<CompositeDisposable>();
        if (sources.empty()) observer->OnCompleted();
        for (std::size_t i = 0; i < sources.size(); ++i) {
            auto onNext = [observer, state, i](const T& value) {
                state->latest[i] = value;
                // Only a source's first value lowers missing. With two sources, 1 and then 2 from
                // the first leave it at 1 and deliver nothing; 5 from the second makes it 0 and
                // delivers combine({2, 5}).
                if (!state->hasValue[i]) {
                    state->hasValue[i] = true;
                    --state->missing;
                }
                // Changing two sources one after the other gives two results, the first mixing new
                // and old values.
                if (state->missing == 0) observer->OnNext(state->combine(state->latest));
            };
            auto onError = [observer](std::exception_ptr error) { observer->OnError(std::move(error)); };
            auto onCompleted = [observer, state] {
                // A completed source keeps its latest value in use while the others run.
                if (--state->running == 0) observer->OnCompleted();
            };
            subscriptions->Add(sources[i]->Subscribe(std::move(onNext), std::move(onError), std::move(onCompleted)));
        }
        return DisposablePtr(subscriptions);
    });
}

template <class SourceA, class SourceB, class Combine>
auto CombineLatest(std::shared_ptr<SourceA> a, std::shared_ptr<SourceB> b, Combine combine) {
    using A = ElementOf<SourceA>;
    using B = ElementOf<SourceB>;
    using R = std::decay_t<std::invoke_result_t<Combine&, const A&, const B&>>;
    ObservablePtr<A> first = std::move(a);
    ObservablePtr<B> second = std::move(b);
    return CreateObservable<R>([first, second, combine](std::shared_ptr<IObserver<R>> observer) {
        struct State {
            // Optionals mark what has arrived, so unlike the vector form neither type needs a
            // default constructor.
            std::optional<A> a;
            std::optional<B> b;
            int running = 2;
            Combine combine;
        };
        auto state = std::make_shared<State>(State{std::nullopt, std::nullopt, 2, combine});
        auto onError = [observer](std::exception_ptr error) { observer->OnError(std::move(error)); };
        auto onCompleted = [observer, state] {
            if (--state->running == 0) observer->OnCompleted();
        };
        auto subscriptions = std::make_shared<CompositeDisposable>();
        subscriptions->Add(first->Subscribe(
            [observer, state](const A& value) {
                state->a = value;
                // Its own value was just stored, so only the other side needs checking. Over two
                // properties, the first subscription stores silently and the second delivers the
                // single initial result.
                if (state->b) observer->OnNext(state->combine(*state->a, *state->b));
            },
            onError, onCompleted));
        subscriptions->Add(second->Subscribe(
            [observer, state](const B& value) {
                state->b = value;
                if (state->a) observer->OnNext(state->combine(*state->a, *state->b));
            },
            onError, onCompleted));
        return DisposablePtr(subscriptions);
    });
}

namespace detail {
template <class... Args>
struct EventValue {
    using Type = std::tuple<std::decay_t<Args>...>;
    static Type Make(Args... args) { return Type(args...); }
};
template <>
struct EventValue<> {
    using Type = Runtime::Unit;
    static Type Make() { return {}; }
};
template <class Arg>
struct EventValue<Arg> {
    using Type = std::decay_t<Arg>;
    // Passes the single argument on without a copy; an observer that wants to keep it must copy
    // it.
    static const Arg& Make(const Arg& arg) { return arg; }
};
}  // namespace detail

// An event as a stream: no argument gives Unit, one gives that value,
// several give a tuple. The event must outlive the returned observable's
// subscribe calls; subscriptions made may outlive it.
template <class... Args>
auto FromEvent(Event<Args...>& event) {
    using Value = typename detail::EventValue<Args...>::Type;
    return CreateObservable<Value>([&event](std::shared_ptr<IObserver<Value>> observer) {
        // The registration itself is the subscription, so disposing it removes the handler.
        // Nothing here calls OnCompleted, so a Merge that includes an event stream does not
        // complete.
        return event.Add([observer = std::move(observer)](Args... args) {
            observer->OnNext(detail::EventValue<Args...>::Make(args...));
        });
    });
}

}  // namespace Platform::Reactive

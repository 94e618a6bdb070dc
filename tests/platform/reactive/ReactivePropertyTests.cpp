/*
 * Checks a property that stores a value, sends it to each new observer inside Subscribe and
 * afterwards publishes only real changes. Much of the file covers observers that act during a
 * broadcast: they write the property again, add or remove observers, dispose the property or
 * throw. Many tests clear the log after subscribing, so that the initial deliveries don't mix with
 * the broadcast under test. The last tests cover access through interfaces and read-only
 * properties that follow another source.
 */
#include "platform/reactive/ReactiveProperty.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/ReadOnlyReactiveProperty.h"
#include "platform/reactive/Subject.h"

namespace {

using namespace Platform::Reactive;
using Platform::Runtime::IDisposable;

using Log = std::vector<std::string>;

// The observer gets 3 at once, then 4 and 5; writing an equal value sends nothing. After its
// disposal the property still stores 6, but the observer hears no more.
TEST(ReactiveProperty, DeliversCurrentValueInsideSubscribeThenOnlyChanges) {
    ReactiveProperty<int> property(3);
    std::vector<int> seen;
    auto subscription = property.Subscribe([&](int v) { seen.push_back(v); });
    EXPECT_EQ(seen, std::vector<int>{3});
    property.SetValue(3);
    property.SetValue(4);
    property.SetValue(4);
    property.SetValue(5);
    EXPECT_EQ(seen, (std::vector<int>{3, 4, 5}));
    subscription->Dispose();
    property.SetValue(6);
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(property.Value(), 6);
    EXPECT_TRUE(property.HasValue());
}

// Shared pointers are compared by the object they point to, not by its content, so another int
// holding 1 is a change. Strings are compared by content.
TEST(ReactiveProperty, EqualityCoversReferencesStringsAndNaN) {
    auto a = std::make_shared<int>(1);
    auto sameTarget = a;
    ReactiveProperty<std::shared_ptr<int>> reference;
    int referenceCount = 0;
    auto s1 = reference.Subscribe([&](const std::shared_ptr<int>&) { ++referenceCount; });
    reference.SetValue(a);
    reference.SetValue(sameTarget);
    reference.SetValue(std::make_shared<int>(1));  // another object: a change
    reference.SetValue(nullptr);
    reference.SetValue(nullptr);
    EXPECT_EQ(referenceCount, 4);  // initial absent, a, the other, absent

    ReactiveProperty<std::string> text("a long string that does not fit a small buffer");
    int textCount = 0;
    auto s2 = text.Subscribe([&](const std::string&) { ++textCount; });
    text.SetValue("a long string that does not fit a small buffer");
    text.SetValue("b");
    EXPECT_EQ(textCount, 2);

    ReactiveProperty<float> number(std::nanf(""));
    int numberCount = 0;
    auto s3 = number.Subscribe([&](float) { ++numberCount; });
    // NaN differs from itself under the == operator, so a plain comparison would publish again
    // here and the count would be 2.
    number.SetValue(std::nanf(""));
    EXPECT_EQ(numberCount, 1);
}

TEST(ReactiveProperty, PublishesInSubscriptionOrder) {
    ReactiveProperty<int> property;
    Log log;
    CompositeDisposable subscriptions;
    for (const char* name : {"a", "b", "c"}) {
        subscriptions.Add(property.Subscribe([&log, name](int v) { log.push_back(name + std::to_string(v)); }));
    }
    // Subscribing has already logged each observer's initial value.
    log.clear();
    property.SetValue(1);
    EXPECT_EQ(log, (Log{"a1", "b1", "c1"}));
}

// The turn-taking of publishers relies on this: the first subscriber's
// write is seen by everyone at once, and the rest of the outer publication
// still carries the value it started with.
TEST(ReactiveProperty, NestedPublicationThenOuterContinuesWithOldValue) {
    ReactiveProperty<int> property(1);
    Log log;
    auto first = property.Subscribe([&](int v) {
        log.push_back("first" + std::to_string(v));
        // Only 0 triggers the inner write, so the nested call with 7 doesn't recurse again. The
        // inner broadcast reaches all three observers before the outer one goes on to second and
        // third with 0. The entry "third0/7" shows an observer being handed 0 while the property
        // already holds 7, so a handler that needs the latest value must read the property.
        if (v == 0) property.SetValue(7);
    });
    auto second = property.Subscribe([&](int v) { log.push_back("second" + std::to_string(v)); });
    auto third = property.Subscribe(
        [&](int v) { log.push_back("third" + std::to_string(v) + "/" + std::to_string(property.Value())); });
    log.clear();
    property.SetValue(0);
    EXPECT_EQ(log, (Log{"first0", "first7", "second7", "third7/7", "second0", "third0/7"}));
    EXPECT_EQ(property.Value(), 7);
}

// The handler receives a reference, then replaces the property's value before reading that
// reference again. It must still read "old", so the reference can't be to the stored value that
// was just overwritten.
TEST(ReactiveProperty, AValueHandedOutStaysPutWhenTheReceiverWritesTheProperty) {
    ReactiveProperty<std::shared_ptr<std::string>> property(std::make_shared<std::string>("old"));
    std::vector<std::string> seen;
    auto handler = [&](const std::shared_ptr<std::string>& v) {
        if (*v == "old") property.SetValue(std::make_shared<std::string>("new"));
        seen.push_back(*v);
    };
    auto subscription = property.Subscribe(handler);
    // The inner write of "new" happened during Subscribe and didn't reach the observer that was
    // still being subscribed.
    EXPECT_EQ(seen, (std::vector<std::string>{"old"}));
    property.SetValue(std::make_shared<std::string>("old"));
    // Now the observer is registered, so the inner broadcast records "new" before the outer call
    // records its own "old".
    EXPECT_EQ(seen, (std::vector<std::string>{"old", "new", "old"}));
}

TEST(ReactiveProperty, ObserverRemovedDuringBroadcastReceivesNothingMore) {
    ReactiveProperty<int> property;
    Log log;
    DisposablePtr second;
    auto first = property.Subscribe([&](int v) {
        log.push_back("first" + std::to_string(v));
        // Runs only for 1, so the initial delivery, which comes before second is assigned, doesn't
        // touch the empty pointer. second is gone before its turn in the same broadcast and gets
        // neither 1 nor 2.
        if (v == 1) second->Dispose();
    });
    second = property.Subscribe([&](int v) { log.push_back("second" + std::to_string(v)); });
    log.clear();
    property.SetValue(1);
    property.SetValue(2);
    EXPECT_EQ(log, (Log{"first1", "first2"}));
    EXPECT_EQ(property.ObserverCount(), 1u);
}

// Writing 1 makes first write 2. In that inner broadcast second removes third, and then the outer
// one resumes with second and 1. third must be skipped by both, although it was subscribed when
// both began.
TEST(ReactiveProperty, RemovalDuringNestedBroadcastHoldsForTheOuterOneToo) {
    ReactiveProperty<int> property;
    Log log;
    DisposablePtr third;
    auto first = property.Subscribe([&](int v) {
        if (v == 1) property.SetValue(2);
    });
    auto second = property.Subscribe([&](int v) {
        log.push_back("second" + std::to_string(v));
        if (v == 2) third->Dispose();
    });
    third = property.Subscribe([&](int v) { log.push_back("third" + std::to_string(v)); });
    log.clear();
    property.SetValue(1);
    EXPECT_EQ(log, (Log{"second2", "second1"}));
}

TEST(ReactiveProperty, ObserverAddedDuringBroadcastIsNotPartOfIt) {
    ReactiveProperty<int> property;
    Log log;
    DisposablePtr late;
    auto first = property.Subscribe([&](int v) {
        log.push_back("first" + std::to_string(v));
        // The new observer gets the current value, 1, from its own Subscribe. If the running
        // broadcast included it as well, "late1" would appear twice.
        if (v == 1 && !late) late = property.Subscribe([&](int w) { log.push_back("late" + std::to_string(w)); });
    });
    log.clear();
    property.SetValue(1);
    EXPECT_EQ(log, (Log{"first1", "late1"}));  // its own delivery inside Subscribe, nothing from the broadcast
    property.SetValue(2);
    EXPECT_EQ(log, (Log{"first1", "late1", "first2", "late2"}));
}

TEST(ReactiveProperty, SelfDisposalInsideHandlerIsSafe) {
    ReactiveProperty<int> property;
    int calls = 0;
    DisposablePtr self;
    // The first call comes from inside Subscribe, when self is still empty, so the handler waits
    // for 1 before it uses the handle. The two calls counted are the initial value and 1; 2 is no
    // longer delivered.
    self = property.Subscribe([&](int v) {
        ++calls;
        if (v == 1) self->Dispose();
    });
    property.SetValue(1);
    property.SetValue(2);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(property.HasObservers());
}

// Disposing completes both observers at once, in subscription order, and cuts the broadcast short,
// so second is told of the end but never sees 1.
TEST(ReactiveProperty, DisposeDuringBroadcastCompletesAndStopsIt) {
    ReactiveProperty<int> property;
    Log log;
    auto first = property.Subscribe(
        [&](int v) {
            log.push_back("first" + std::to_string(v));
            if (v == 1) property.Dispose();
        },
        [&] { log.push_back("first done"); });
    auto second = property.Subscribe([&](int v) { log.push_back("second" + std::to_string(v)); },
                                     [&] { log.push_back("second done"); });
    log.clear();
    property.SetValue(1);
    EXPECT_EQ(log, (Log{"first1", "first done", "second done"}));
    EXPECT_TRUE(property.IsDisposed());

    // A disposed property still stores what is written but publishes nothing. A new observer is
    // completed at once without getting a value, so the log keeps its three entries.
    property.SetValue(2);
    EXPECT_EQ(property.Value(), 2);
    bool completed = false;
    auto after = property.Subscribe([&](int) { log.push_back("after"); }, [&] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_EQ(log.size(), 3u);
}

// The exception passes through SetValue to the writer. By then the new value is stored, and
// observers after the thrower miss it. Nobody is unsubscribed, so the next write reaches both.
TEST(ReactiveProperty, HandlerErrorReachesTheWriterAndLeavesThePropertySound) {
    ReactiveProperty<int> property;
    Log log;
    auto thrower = property.Subscribe([&](int v) {
        if (v == 1) throw std::runtime_error("boom");
    });
    auto after = property.Subscribe([&](int v) { log.push_back(std::to_string(v)); });
    log.clear();
    EXPECT_THROW(property.SetValue(1), std::runtime_error);
    EXPECT_EQ(property.Value(), 1);
    EXPECT_TRUE(log.empty());
    property.SetValue(2);
    EXPECT_EQ(log, Log{"2"});
    EXPECT_EQ(property.ObserverCount(), 2u);
}

TEST(ReactiveProperty, SubscriptionMayOutliveTheProperty) {
    DisposablePtr subscription;
    {
        ReactiveProperty<int> property;
        subscription = property.Subscribe([](int) {});
    }
    // The property was destroyed at the end of the block above, so the handle must not depend on
    // it still existing.
    subscription->Dispose();
}

// A minimal pair of base and derived class, needed to show an observer of the base taking values
// of the derived type.
struct Animal {
    virtual ~Animal() = default;
    std::string name;
};
struct Cat : Animal {};

TEST(ReactiveProperty, ObserverOfSupertypeObservesDerivedValues) {
    auto cat = std::make_shared<Cat>();
    cat->name = "tom";
    ReactiveProperty<std::shared_ptr<Cat>> property(cat);
    std::vector<std::string> names;
    // Shared pointers to Cat and to Animal are unrelated types, so the observer can't be passed
    // directly. ObserverAs wraps it and converts each value on the way; a null value arrives as
    // null.
    std::shared_ptr<IObserver<std::shared_ptr<Animal>>> animalObserver = MakeObserver<std::shared_ptr<Animal>>(
        [&](const std::shared_ptr<Animal>& a) { names.push_back(a ? a->name : "none"); });
    auto subscription = property.Subscribe(ObserverAs<std::shared_ptr<Cat>>(animalObserver));
    property.SetValue(nullptr);
    EXPECT_EQ(names, (std::vector<std::string>{"tom", "none"}));
    // Adapting an empty observer pointer gives an empty pointer, not a wrapper around nothing.
    EXPECT_EQ(ObserverAs<std::shared_ptr<Cat>>(std::shared_ptr<IObserver<std::shared_ptr<Animal>>>()), nullptr);
}

// The container holds properties as Objects and finds them by interface.
TEST(ReactiveProperty, IsFoundAsEachOfItsInterfacesFromTheRoot) {
    // The object is held only by its root type, and each cast must find an interface on the same
    // instance: the 5 written through one is what another delivers.
    Platform::Runtime::ObjectPtr object = std::make_shared<ReactiveProperty<int>>(4);
    auto readOnly = std::dynamic_pointer_cast<IReadOnlyReactiveProperty<int>>(object);
    ASSERT_NE(readOnly, nullptr);
    EXPECT_EQ(readOnly->Value(), 4);
    auto writable = std::dynamic_pointer_cast<IReactiveProperty<int>>(object);
    ASSERT_NE(writable, nullptr);
    writable->SetValue(5);
    int seen = 0;
    auto subscription = std::dynamic_pointer_cast<IObservable<int>>(object)->Subscribe([&](int v) { seen = v; });
    EXPECT_EQ(seen, 5);
    EXPECT_NE(std::dynamic_pointer_cast<IDisposable>(object), nullptr);
    // The value type is part of the interface, so a property of int isn't found as a stream of
    // float.
    EXPECT_EQ(std::dynamic_pointer_cast<IObservable<float>>(object), nullptr);
}

// The subject has no current value, so the 5 passed in serves until it publishes. The 5 it then
// sends equals that value and is dropped, as is the second 6.
TEST(ReadOnlyReactiveProperty, FollowsSourceWithDistinctValuesAndInitialValue) {
    auto source = std::make_shared<Subject<int>>();
    auto derived = ToReadOnlyReactiveProperty(source, 5);
    EXPECT_EQ(derived->Value(), 5);
    std::vector<int> seen;
    auto subscription = derived->Subscribe([&](int v) { seen.push_back(v); });
    source->OnNext(5);
    source->OnNext(6);
    source->OnNext(6);
    EXPECT_EQ(seen, (std::vector<int>{5, 6}));
    EXPECT_EQ(derived->Value(), 6);

    source->OnCompleted();
    bool completed = false;
    // After the source has completed, a late observer still gets the last value, 6, along with the
    // completion. A disposed ReactiveProperty gives only the completion.
    auto late = derived->Subscribe([&](int v) { seen.push_back(v); }, [&] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_EQ(seen, (std::vector<int>{5, 6, 6}));
}

// The view takes the property's value at once, so it needs no initial value. It counts as one
// observer of the property and must remove itself when destroyed, or the property would keep
// publishing to it.
TEST(ReadOnlyReactiveProperty, OverAPropertyTakesItsValueAndLetsGoWhenDestroyed) {
    auto property = std::make_shared<ReactiveProperty<int>>(2);
    {
        auto view = ToReadOnlyReactiveProperty(property);
        EXPECT_EQ(view->Value(), 2);
        property->SetValue(3);
        EXPECT_EQ(view->Value(), 3);
        EXPECT_EQ(property->ObserverCount(), 1u);
    }
    EXPECT_EQ(property->ObserverCount(), 0u);
}

}  // namespace

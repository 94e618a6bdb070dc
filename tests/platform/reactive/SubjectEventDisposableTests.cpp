/*
 * Checks the parts that carry notifications and end subscriptions: subjects, events and the
 * disposables that hold or group handles. A subject publishes without storing values, but it
 * remembers that it has completed or failed and tells later subscribers so. An event calls its
 * handlers in order and copes with handlers that add or remove others during a raise. The
 * disposable tests record each release in a log or counter, to show when it happens and that it
 * happens once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/Event.h"
#include "platform/reactive/SerialDisposable.h"
#include "platform/reactive/Subject.h"

namespace {

using namespace Platform::Reactive;
using Platform::Runtime::Unit;
using Log = std::vector<std::string>;

// The 1 is published before anyone listens and is lost. Unlike a property, a subject passes on
// equal values in a row, so 2 arrives twice.
TEST(Subject, PublishesOnlyToCurrentSubscribersAndReplaysNothing) {
    Subject<int> subject;
    subject.OnNext(1);
    std::vector<int> seen;
    auto subscription = subject.Subscribe([&](int v) { seen.push_back(v); });
    EXPECT_TRUE(seen.empty());
    subject.OnNext(2);
    subject.OnNext(2);
    EXPECT_EQ(seen, (std::vector<int>{2, 2}));
}

// Disposal is silent, unlike completion: neither the existing observer nor one that subscribes
// afterwards hears anything, not even when OnCompleted follows. Subscribing still returns a handle
// that can be disposed.
TEST(Subject, DisposeDropsObserversWithoutCompletingThem) {
    Subject<int> subject;
    Log log;
    auto subscription =
        subject.Subscribe([&](int v) { log.push_back(std::to_string(v)); }, [&] { log.push_back("completed"); });
    subject.Dispose();
    subject.OnNext(1);
    subject.OnCompleted();
    auto later = subject.Subscribe([&](int) { log.push_back("later"); }, [&] { log.push_back("later completed"); });
    later->Dispose();
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(subject.HasObservers());
}

TEST(Subject, CompletionAndErrorEndTheStreamForLaterSubscribersToo) {
    Subject<int> completed;
    Log log;
    auto a = completed.Subscribe([&](int) {}, [&] { log.push_back("a done"); });
    completed.OnCompleted();
    completed.OnNext(1);
    // The stream has already ended, so this observer is completed inside Subscribe.
    auto b = completed.Subscribe([&](int) {}, [&] { log.push_back("b done"); });
    EXPECT_EQ(log, (Log{"a done", "b done"}));

    Subject<int> failed;
    // Nobody is listening when the error comes, so it is kept and handed to the next subscriber.
    failed.OnError(std::make_exception_ptr(std::runtime_error("bad")));
    std::string message;
    auto c = failed.Subscribe([](int) {},
                              [&](std::exception_ptr e) {
                                  // An exception_ptr gives no direct access to its exception; it
                                  // has to be rethrown and caught to read the message.
                                  try {
                                      std::rethrow_exception(e);
                                  } catch (const std::runtime_error& error) {
                                      message = error.what();
                                  }
                              });
    EXPECT_EQ(message, "bad");
}

// The observer has no error handler, so the error surfaces in the OnError call instead of
// vanishing.
TEST(Subject, UnhandledErrorIsThrownToThePublisher) {
    Subject<int> subject;
    auto subscription = subject.Subscribe([](int) {});
    EXPECT_THROW(subject.OnError(std::make_exception_ptr(std::logic_error("x"))), std::logic_error);
}

// For Unit both sides may leave the argument out: the handler takes none, and OnNext works with or
// without it.
TEST(Subject, UnitSubjectTakesHandlersWithoutArguments) {
    Subject<Unit> subject;
    int calls = 0;
    auto subscription = subject.Subscribe([&] { ++calls; });
    subject.OnNext();
    subject.OnNext(Unit{});
    EXPECT_EQ(calls, 2);
}

// The first raise removes second before its turn, so it never logs, and registers added too late
// to see 1. The second raise calls first and then added.
TEST(Event, RaisesInOrderAndSupportsRemovalAndAdditionDuringARaise) {
    Event<int> event;
    Log log;
    DisposablePtr second;
    DisposablePtr added;
    auto first = event.Add([&](int v) {
        log.push_back("first" + std::to_string(v));
        second->Dispose();
        // The check keeps the second raise from registering another handler.
        if (!added) added = event.Add([&](int w) { log.push_back("added" + std::to_string(w)); });
    });
    second = event.Add([&](int v) { log.push_back("second" + std::to_string(v)); });
    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(log, (Log{"first1", "first2", "added2"}));
    EXPECT_EQ(event.Count(), 2u);
    first->Dispose();
    // Disposing a handle twice removes only its own handler once, so added stays and the count is
    // 1.
    first->Dispose();
    EXPECT_EQ(event.Count(), 1u);
}

TEST(Disposable, CreateActsOnlyOnTheFirstDispose) {
    int calls = 0;
    auto disposable = Disposable::Create([&] { ++calls; });
    disposable->Dispose();
    disposable->Dispose();
    EXPECT_EQ(calls, 1);
    Disposable::Empty()->Dispose();
    // An empty function is accepted, and disposing the result does nothing.
    Disposable::Create(nullptr)->Dispose();
}

TEST(CompositeDisposable, ClearReleasesAndStaysUsableWhileDisposeIsFinal) {
    Log log;
    auto tracked = [&](std::string name) { return Disposable::Create([&log, name] { log.push_back(name); }); };
    CompositeDisposable composite;
    composite.Add(tracked("a"));
    composite.Add(tracked("b"));
    // A null entry is ignored, so the count stays at 2.
    composite.Add(nullptr);
    EXPECT_EQ(composite.Count(), 2u);
    composite.Clear();
    EXPECT_EQ(log, (Log{"a", "b"}));
    EXPECT_EQ(composite.Count(), 0u);
    EXPECT_FALSE(composite.IsDisposed());

    composite.Add(tracked("c"));
    EXPECT_EQ(log.size(), 2u);  // held, not released
    composite.Dispose();
    EXPECT_TRUE(composite.IsDisposed());
    composite.Add(tracked("d"));  // released at once
    EXPECT_EQ(log, (Log{"a", "b", "c", "d"}));
    EXPECT_EQ(composite.Count(), 0u);
}

// Remove also disposes the item it takes out. The second call no longer finds it and returns
// false, and the item isn't disposed again.
TEST(CompositeDisposable, RemoveDisposesOnlyHeldItems) {
    int calls = 0;
    auto item = Disposable::Create([&] { ++calls; });
    CompositeDisposable composite;
    composite.Add(item);
    EXPECT_TRUE(composite.Remove(item));
    EXPECT_FALSE(composite.Remove(item));
    EXPECT_EQ(calls, 1);
}

TEST(CompositeDisposable, DisposalMayReenterAndAThrowingItemDoesNotStopTheRest) {
    CompositeDisposable composite;
    Log log;
    // Adding from within Clear puts the new item among those held afterwards; the running Clear
    // doesn't release it. This is why the count is 1 below and its entry appears only after
    // Dispose.
    composite.Add(Disposable::Create([&] {
        log.push_back("a");
        composite.Add(Disposable::Create([&] { log.push_back("added during clear"); }));
    }));
    // The exception must wait until c has been released too, and only then reach the caller of
    // Clear. Stopping here would leave c unreleased.
    composite.Add(Disposable::Create([] { throw std::runtime_error("bad"); }));
    composite.Add(Disposable::Create([&] { log.push_back("c"); }));
    EXPECT_THROW(composite.Clear(), std::runtime_error);
    EXPECT_EQ(log, (Log{"a", "c"}));
    EXPECT_EQ(composite.Count(), 1u);
    composite.Dispose();
    EXPECT_EQ(log, (Log{"a", "c", "added during clear"}));
}

TEST(SerialDisposable, ReplacingDisposesThePreviousOne) {
    Log log;
    SerialDisposable serial;
    serial.SetDisposable(Disposable::Create([&] { log.push_back("a"); }));
    serial.SetDisposable(Disposable::Create([&] { log.push_back("b"); }));
    EXPECT_EQ(log, Log{"a"});
    serial.Dispose();
    // Once the holder is disposed, a newly set item is released at once instead of being kept, so
    // c is logged without another call.
    serial.SetDisposable(Disposable::Create([&] { log.push_back("c"); }));
    EXPECT_EQ(log, (Log{"a", "b", "c"}));
}

}  // namespace

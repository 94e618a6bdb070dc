/*
 * Checks stream operators by pushing values by hand through subjects, properties and events and
 * comparing what comes out at the far end. A small recorder keeps the delivered values and whether
 * the stream completed. Delivery happens within the pushing call, so the checks can follow it
 * directly. Several tests also look at the source's observers afterwards, because an operator that
 * ends or is disposed must release its subscription upstream.
 */
#include "platform/reactive/Observable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/ReadOnlyReactiveProperty.h"
#include "platform/reactive/Subject.h"

namespace {

using namespace Platform::Reactive;
using Platform::Runtime::Unit;

// The handlers made by Watch hold a pointer to the recorder, so it must stay where it is for as
// long as the source may still deliver to it.
template <class T>
struct Recorder {
    std::vector<T> values;
    bool completed = false;
    template <class Source>
    DisposablePtr Watch(const std::shared_ptr<Source>& source) {
        return source->Subscribe([this](const T& v) { values.push_back(v); }, [this] { completed = true; });
    }
};

TEST(Operators, MergeDeliversFromEverySourceAndCompletesAfterAll) {
    auto a = std::make_shared<Subject<int>>();
    auto b = std::make_shared<Subject<int>>();
    Recorder<int> recorder;
    auto subscription = recorder.Watch(Merge(a, b));
    a->OnNext(1);
    b->OnNext(2);
    a->OnNext(3);
    a->OnCompleted();
    // One source has ended while the other can still publish, so the merged stream must stay open
    // until b completes too.
    EXPECT_FALSE(recorder.completed);
    b->OnCompleted();
    EXPECT_TRUE(recorder.completed);
    EXPECT_EQ(recorder.values, (std::vector<int>{1, 2, 3}));

    auto c = std::make_shared<Subject<int>>();
    auto merged = Merge(std::vector<ObservablePtr<int>>{c});
    Recorder<int> second;
    auto s2 = second.Watch(merged);
    // Disposing the merged subscription has to reach through to c, or c would keep a dead
    // observer.
    s2->Dispose();
    EXPECT_FALSE(c->HasObservers());
}

TEST(Operators, WhereSelectSkipAndDistinct) {
    auto source = std::make_shared<Subject<int>>();
    Recorder<std::string> recorder;
    // Read from the inside out. Of 2, 4, 4, 5, 6, 6, 8 the first 2 is skipped, the repeated 4 and
    // 6 are dropped, and the odd 5 is filtered out, which leaves 4, 6 and 8 to be turned into
    // text.
    auto pipeline = Select(Where(DistinctUntilChanged(Skip(source, 1)), [](int v) { return v % 2 == 0; }),
                           [](int v) { return "#" + std::to_string(v); });
    auto subscription = recorder.Watch(pipeline);
    for (int v : {2, 4, 4, 5, 6, 6, 8}) source->OnNext(v);
    EXPECT_EQ(recorder.values, (std::vector<std::string>{"#4", "#6", "#8"}));
}

TEST(Operators, TakeEndsTheSourceSubscriptionEvenInsideSubscribe) {
    auto property = std::make_shared<ReactiveProperty<int>>(1);
    Recorder<int> recorder;
    // A property delivers its value while Subscribe is still running, so First is finished before
    // it has a source subscription to hand back. That subscription must still be released, which
    // the HasObservers check proves.
    auto subscription = recorder.Watch(First(property));
    EXPECT_EQ(recorder.values, std::vector<int>{1});
    EXPECT_TRUE(recorder.completed);
    EXPECT_FALSE(property->HasObservers());

    auto subject = std::make_shared<Subject<int>>();
    Recorder<int> two;
    // The second value, 6, both passes through and completes the stream, so 7 finds no observer.
    auto s2 = two.Watch(Take(subject, 2));
    for (int v : {5, 6, 7}) subject->OnNext(v);
    EXPECT_EQ(two.values, (std::vector<int>{5, 6}));
    EXPECT_TRUE(two.completed);
    EXPECT_FALSE(subject->HasObservers());
}

TEST(Operators, EmptyAndReturn) {
    Recorder<int> empty;
    // Completion comes inside Watch, so the returned handle isn't needed.
    empty.Watch(Empty<int>());
    EXPECT_TRUE(empty.completed);
    EXPECT_TRUE(empty.values.empty());

    Recorder<int> single;
    single.Watch(Return(42));
    EXPECT_EQ(single.values, std::vector<int>{42});
    EXPECT_TRUE(single.completed);
}

TEST(Operators, FromEventMapsArgumentsToValues) {
    Event<> started;
    Event<std::string, int> scored;
    int starts = 0;
    std::vector<std::tuple<std::string, int>> scores;
    // An event without arguments becomes a stream of Unit, and one with several arguments a stream
    // of tuples. Disposing the subscription removes the handler from the event, so the second
    // raise isn't counted and Count returns to 0.
    auto s1 = FromEvent(started)->Subscribe([&](Unit) { ++starts; });
    auto s2 = FromEvent(scored)->Subscribe([&](const std::tuple<std::string, int>& v) { scores.push_back(v); });
    started.Raise();
    scored.Raise("gold", 3);
    s1->Dispose();
    started.Raise();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(scores, (std::vector<std::tuple<std::string, int>>{{"gold", 3}}));
    EXPECT_EQ(started.Count(), 0u);
}

// "Blocked while the external flag or any queue runs" as a derived property.
TEST(Operators, CombineLatestOfPropertiesGivesADerivedFlag) {
    auto external = std::make_shared<ReactiveProperty<bool>>(false);
    auto runningA = std::make_shared<ReactiveProperty<bool>>(false);
    auto runningB = std::make_shared<ReactiveProperty<bool>>(false);
    // Combines a list of sources of one type; the callback gets the latest value of each, here one
    // flag per queue.
    auto anyRunning =
        CombineLatest(std::vector<ObservablePtr<bool>>{runningA, runningB}, [](const std::vector<bool>& flags) {
            return std::any_of(flags.begin(), flags.end(), [](bool f) { return f; });
        });
    auto blocked =
        ToReadOnlyReactiveProperty(CombineLatest(external, anyRunning, [](bool e, bool r) { return e || r; }));
    std::vector<bool> seen;
    auto subscription = blocked->Subscribe([&](bool v) { seen.push_back(v); });
    // The flag starts false and turns true with B. A starting and B stopping leave one queue
    // running, so the result stays true and isn't sent again. A stopping gives false, and the
    // external flag gives true.
    runningB->SetValue(true);
    runningA->SetValue(true);
    runningB->SetValue(false);
    runningA->SetValue(false);
    external->SetValue(true);
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false, true}));
    EXPECT_TRUE(blocked->Value());

    // With no sources to combine, the property still has a value to show, here false.
    auto none = ToReadOnlyReactiveProperty(
        CombineLatest(std::vector<ObservablePtr<bool>>{}, [](const std::vector<bool>& f) { return !f.empty(); }),
        false);
    EXPECT_FALSE(none->Value());
}

}  // namespace

/*
 * Checks two ways of broadcasting: a SignalBus that keeps one stream per signal type, and an
 * EventAsset that calls handlers without arguments. Bus subscribers are found by the static type
 * given to Fire, not by inheritance, and Dispose drops the streams but leaves the bus usable. An
 * EventAssetListener passes an asset's calls on to its own callbacks, and its subscription follows
 * the component's enabled state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/signals/EventAssetListener.h"
#include "core/signals/ReadOnlyEventAsset.h"
#include "core/signals/SignalBus.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace {

using Halvex::EventAssets::EventAsset;
using Halvex::EventAssets::EventAssetListener;
using Halvex::Signals::ISignalBus;
using Halvex::Signals::SignalBus;

struct KeySignal {
    std::string key;
    bool active = false;
};
struct BaseSignal {
    int value = 0;
};
struct DerivedSignal : BaseSignal {};

TEST(SignalBus, DeliversOnlyToSubscribersOfTheExactTypeFiredAfterTheySubscribed) {
    SignalBus bus;
    ISignalBus& signals = bus;
    signals.Fire(KeySignal{"early", true});  // makes the stream; nobody hears it
    EXPECT_EQ(bus.StreamCount(), 1u);

    std::vector<std::string> keys;
    std::vector<int> bases;
    auto keySubscription =
        signals.AsObservable<KeySignal>()->Subscribe([&](const KeySignal& s) { keys.push_back(s.key); });
    auto baseSubscription =
        signals.AsObservable<BaseSignal>()->Subscribe([&](const BaseSignal& s) { bases.push_back(s.value); });

    signals.Fire(KeySignal{"a", true});
    signals.Fire(DerivedSignal{{7}});              // fired as DerivedSignal: not a BaseSignal stream
    // The explicit template argument picks the stream, so this 8 reaches the base subscriber while
    // the 7 above does not.
    signals.Fire<BaseSignal>(DerivedSignal{{8}});  // fired as BaseSignal
    signals.Fire(KeySignal{"b", false});

    EXPECT_EQ(keys, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(bases, (std::vector<int>{8}));
    // Key, base and derived signals have a stream each; the derived one was made by Fire alone,
    // without a subscriber.
    EXPECT_EQ(bus.StreamCount(), 3u);
}

TEST(SignalBus, DisposeSilencesEarlierSubscriptionsWithoutCompletingThem) {
    SignalBus bus;
    int before = 0;
    bool completed = false;
    auto old = bus.AsObservable<int>()->Subscribe([&](int) { ++before; }, [&] { completed = true; });
    bus.Fire(1);
    bus.Dispose();
    EXPECT_EQ(bus.StreamCount(), 0u);

    int after = 0;
    auto fresh = bus.AsObservable<int>()->Subscribe([&](int value) { after += value; });
    bus.Fire(5);
    // The old handler counts the 1 and misses the 5, which goes to a new stream.
    EXPECT_EQ(before, 1);
    EXPECT_FALSE(completed);
    EXPECT_EQ(after, 5);
    old->Dispose();  // still safe on a dropped stream
}

TEST(SignalBus, ASubscriberMayDisposeTheBusWhileASignalIsDelivered) {
    SignalBus bus;
    std::vector<int> seen;
    auto first = bus.AsObservable<int>()->Subscribe([&](int value) {
        seen.push_back(value);
        bus.Dispose();
    });
    auto second = bus.AsObservable<int>()->Subscribe([&](int value) { seen.push_back(-value); });
    bus.Fire(3);
    bus.Fire(4);  // a fresh stream without subscribers
    // The second handler would have added -3; disposing inside the first one stops the delivery in
    // progress.
    EXPECT_EQ(seen, (std::vector<int>{3}));
}

TEST(EventAssets, InvokeCallsHandlersInOrderAndUnsubscribedOnesNoMore) {
    EventAsset asset;
    asset.Invoke();  // no handlers: nothing happens
    std::vector<int> calls;
    auto first = asset.Subscribe([&] { calls.push_back(1); });
    auto second = asset.Subscribe([&] { calls.push_back(2); });
    asset.Invoke();
    first->Dispose();
    asset.Invoke();
    // The first call with handlers adds 1 and 2; once first is disposed, the next adds 2 alone.
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 2}));
}

TEST(EventAssets, AListenerHearsItsAssetOnlyWhileEnabled) {
    Platform::Engine::Testing::EngineFixture fixture;
    auto asset = std::make_shared<EventAsset>();
    std::vector<std::string> calls;

    auto& object = fixture.engine.CreateGameObject("Listener");
    // Added to an inactive object, the listener can be given its asset before its enable hook
    // runs.
    object.SetActive(false);
    auto& listener = object.AddComponent<EventAssetListener>();
    listener.eventAsset = asset;
    auto wired = listener.onEvent.Add([&] { calls.push_back("onEvent"); });
    auto code = listener.OnEventRaised().Add([&] { calls.push_back("onEventRaised"); });

    asset->Invoke();
    object.SetActive(true);
    asset->Invoke();
    listener.SetEnabled(false);
    asset->Invoke();
    // Disabling unsubscribes from the asset rather than ignoring its calls.
    EXPECT_EQ(asset->HandlerCount(), 0u);
    listener.SetEnabled(true);
    asset->Invoke();

    // Of the four calls, the second and fourth get through, and onEvent runs before onEventRaised
    // in both.
    EXPECT_EQ(calls, (std::vector<std::string>{"onEvent", "onEventRaised", "onEvent", "onEventRaised"}));
}

TEST(EventAssets, AListenerWithoutAnAssetFailsWhenEnabled) {
    Platform::Engine::Testing::EngineFixture fixture;
    auto& object = fixture.engine.CreateGameObject("Listener");
    // The object is active here, so the component is enabled at once, before an asset can be set.
    object.AddComponent<EventAssetListener>();
    // The hook's error is logged as unhandled, not thrown out of the engine.
    ASSERT_FALSE(fixture.log->Entries().empty());
}

}  // namespace

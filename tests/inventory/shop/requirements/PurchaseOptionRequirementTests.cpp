#include <gtest/gtest.h>

#include "tests/platform/runtime/ZoneFixture.h"

#include <limits>
#include <memory>
#include <vector>

#include "core/time/FakeTimeProvider.h"
#include "inventory/shop/requirements/BoolPurchaseOptionRequirement.h"
#include "inventory/shop/requirements/CompositePurchaseOptionRequirement.h"
#include "inventory/shop/requirements/DailyPurchaseOptionRequirement.h"
#include "inventory/shop/requirements/OnlyOncePurchaseOptionRequirement.h"
#include "inventory/shop/requirements/ReactivePurchaseOptionRequirement.h"
#include "inventory/shop/requirements/TimedPurchaseOptionRequirement.h"
#include "platform/engine/Engine.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/runtime/DateTimeOffset.h"
#include "platform/runtime/TimeSpan.h"

namespace {

using namespace Halvex::Shop;
using Halvex::TimeProviders::FakeTimeProvider;
using Platform::Reactive::ReactiveProperty;
using Platform::Runtime::DateTimeOffset;
using Platform::Runtime::TimeSpan;

DateTimeOffset At(const char* text) {
    return DateTimeOffset::Parse(text);
}

// Records every value a flag publishes, the current one first.
struct FlagLog {
    explicit FlagLog(const IReadOnlyPurchaseOptionRequirement& requirement)
        : subscription(requirement.IsFulfilled()->Subscribe([this](bool value) { values.push_back(value); })) {}
    ~FlagLog() { subscription->Dispose(); }
    std::vector<bool> values;
    Platform::Reactive::DisposablePtr subscription;
};

// A stepped engine (waits count its scaled frame times) and a fake clock
// that the test moves along with the frames it steps, in a chosen zone.
class Requirements : public Platform::Runtime::Testing::ZoneFixture {
protected:
    void SetUp() override {
        ZoneFixture::SetUp();
        SetZone(CentralEurope);
    }

    // Steps whole seconds of game time and moves the clock by as much.
    void Advance(TimeSpan span) {
        const double seconds = span.TotalSeconds();
        for (int second = 0; second < static_cast<int>(seconds); ++second) {
            engine.Step(1.0f);
            clock->SetFakeNow(clock->GetNow() + TimeSpan::FromSeconds(1));
        }
    }
    // One frame with no time, so that a wait begun between frames is seen.
    void Settle() { engine.Step(0.0f); }

    Platform::Engine::Engine engine{Platform::Engine::EngineSettings{.LogToStandardError = false}};
    std::shared_ptr<FakeTimeProvider> clock = std::make_shared<FakeTimeProvider>();
};

TEST_F(Requirements, BoolAndReactiveKindsMirrorTheirFlag) {
    auto flag = std::make_shared<ReactiveProperty<bool>>(false);
    BoolPurchaseOptionRequirement plain(flag);
    ReactivePurchaseOptionRequirement reactive(flag);
    EXPECT_EQ(plain.IsFulfilled(), flag);
    EXPECT_EQ(reactive.IsFulfilled(), flag);
    plain.OnPurchaseOptionUsed();
    EXPECT_FALSE(flag->Value());
}

TEST_F(Requirements, CompositeIsTheAllOfItsChildrenAndUsesThemInOrder) {
    auto first = std::make_shared<OnlyOncePurchaseOptionRequirement>(false);
    auto secondFlag = std::make_shared<ReactiveProperty<bool>>(false);
    auto second = std::make_shared<BoolPurchaseOptionRequirement>(secondFlag);
    CompositePurchaseOptionRequirement composite{first, second};
    FlagLog log(composite);
    EXPECT_EQ(log.values, (std::vector<bool>{false}));

    secondFlag->SetValue(true);
    EXPECT_EQ(log.values, (std::vector<bool>{false, true}));

    composite.OnPurchaseOptionUsed();
    EXPECT_TRUE(first->HasBeenBought()->Value());
    EXPECT_EQ(log.values, (std::vector<bool>{false, true, false}));

    EXPECT_TRUE(CompositePurchaseOptionRequirement(std::vector<PurchaseOptionRequirementPtr>{}).IsFulfilled()->Value());
}

TEST_F(Requirements, OnlyOnceClosesForGoodAndWritesTheSharedFlag) {
    EXPECT_FALSE(OnlyOncePurchaseOptionRequirement(true).IsFulfilled()->Value());

    auto bought = std::make_shared<ReactiveProperty<bool>>(false);
    OnlyOncePurchaseOptionRequirement once(bought);
    EXPECT_TRUE(once.IsFulfilled()->Value());
    // Outside changes are not followed.
    bought->SetValue(true);
    bought->SetValue(false);
    EXPECT_TRUE(once.IsFulfilled()->Value());
    once.OnPurchaseOptionUsed();
    EXPECT_TRUE(bought->Value());
    EXPECT_FALSE(once.IsFulfilled()->Value());
    bought->SetValue(false);
    EXPECT_FALSE(once.IsFulfilled()->Value());
}

TEST_F(Requirements, DailyOpensAtOnceForAnyOtherDay) {
    clock->SetFakeNow(At("2023-06-15T10:00:00+02:00"));
    for (const char* stamp : {"2023-06-14T23:59:59+02:00", "2023-06-16T00:00:01+02:00", "0001-01-01T00:00:00Z"}) {
        SCOPED_TRACE(stamp);
        DailyPurchaseOptionRequirement daily(clock, At(stamp));
        EXPECT_FALSE(daily.IsFulfilled()->Value());  // until Initialize
        daily.Initialize();
        EXPECT_TRUE(daily.IsFulfilled()->Value());
        daily.Dispose();
    }
}

// A purchase closes the daily requirement until the next local midnight,
// walked over several days of game time, across the night the clocks go
// forward (a 23-hour day) and the night they go back (a 25-hour day).
TEST_F(Requirements, DailyReopensAtEachLocalMidnightAcrossDaylightSavingChanges) {
    struct Case {
        const char* purchase;
        TimeSpan untilMidnight;
    };
    const Case cases[] = {
        {"2023-06-15T22:30:00+02:00", TimeSpan(1, 30, 0)},
        // 2023-03-26 has 23 hours: from 00:30 to midnight is 22.5 hours.
        {"2023-03-26T00:30:00+01:00", TimeSpan(22, 30, 0)},
        // 2023-10-29 has 25 hours.
        {"2023-10-29T00:30:00+02:00", TimeSpan(24, 30, 0)},
        // One second before midnight: it reopens a second later.
        {"2023-06-15T23:59:59+02:00", TimeSpan(0, 0, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.purchase);
        clock->SetFakeNow(At("2023-01-01T12:00:00+01:00"));
        DailyPurchaseOptionRequirement daily(clock, DateTimeOffset());
        daily.Initialize();
        ASSERT_TRUE(daily.IsFulfilled()->Value());
        FlagLog log(daily);

        clock->SetFakeNow(At(c.purchase));
        daily.OnPurchaseOptionUsed();
        EXPECT_TRUE(daily.LastPurchasedTimestamp()->Value().EqualsExact(At(c.purchase)));
        EXPECT_FALSE(daily.IsFulfilled()->Value());

        Settle();
        Advance(c.untilMidnight - TimeSpan::FromSeconds(1));
        EXPECT_FALSE(daily.IsFulfilled()->Value()) << clock->GetNow().ToString();
        Advance(TimeSpan::FromSeconds(1));
        EXPECT_TRUE(daily.IsFulfilled()->Value()) << clock->GetNow().ToString();
        EXPECT_EQ(log.values, (std::vector<bool>{true, false, true}));

        // A restart on the same day, with the stored stamp, stays closed; on
        // the next day it opens.
        DailyPurchaseOptionRequirement restarted(clock, daily.LastPurchasedTimestamp()->Value());
        clock->SetFakeNow(At(c.purchase));
        restarted.Initialize();
        EXPECT_FALSE(restarted.IsFulfilled()->Value());
        restarted.Dispose();
        daily.Dispose();
    }
}

TEST_F(Requirements, DailyWaitCountsGameTimeAndADisposedWaitNeverFires) {
    clock->SetFakeNow(At("2023-06-15T22:00:00+02:00"));
    DailyPurchaseOptionRequirement daily(clock, At("2023-06-15T08:00:00+02:00"));
    daily.Initialize();
    EXPECT_FALSE(daily.IsFulfilled()->Value());
    // A clock turned forward meanwhile goes unnoticed: the wait was decided.
    clock->SetFakeNow(At("2023-06-17T12:00:00+02:00"));
    Settle();
    engine.Step(3599.0f);
    EXPECT_FALSE(daily.IsFulfilled()->Value());
    daily.Dispose();
    engine.Step(3600.0f);
    engine.Step(1.0f);
    EXPECT_FALSE(daily.IsFulfilled()->Value());
}

TEST_F(Requirements, TimedClosesForItsMinutesRoundedToTheMillisecond) {
    clock->SetFakeNow(At("2023-03-26T01:45:00+01:00"));
    // Open for a stamp now or in the past.
    for (const char* stamp : {"2023-03-26T01:45:00+01:00", "2023-03-25T00:00:00+01:00"}) {
        TimedPurchaseOptionRequirement timed(clock, 30.0f, At(stamp));
        timed.Initialize();
        EXPECT_TRUE(timed.IsFulfilled()->Value()) << stamp;
    }

    // 30 minutes across the spring-forward change: 01:45 + 30 min is 03:15
    // in the summer offset.
    TimedPurchaseOptionRequirement timed(clock, 30.0f, DateTimeOffset());
    timed.Initialize();
    timed.OnPurchaseOptionUsed();
    EXPECT_EQ(timed.NextAvailableTimestamp()->Value(), At("2023-03-26T03:15:00+02:00"));
    Settle();
    Advance(TimeSpan(0, 29, 59));
    EXPECT_FALSE(timed.IsFulfilled()->Value());
    Advance(TimeSpan::FromSeconds(1));
    EXPECT_TRUE(timed.IsFulfilled()->Value());

    // A fraction of a minute becomes whole milliseconds (1e-5 minutes is
    // 0.6 ms, so 1 ms).
    TimedPurchaseOptionRequirement tiny(clock, 1e-5f, DateTimeOffset());
    tiny.Initialize();
    const DateTimeOffset used = clock->GetNow();
    tiny.OnPurchaseOptionUsed();
    EXPECT_EQ(tiny.NextAvailableTimestamp()->Value() - used, TimeSpan::FromMilliseconds(1));
    tiny.Dispose();
}

TEST_F(Requirements, TimedOfZeroMinutesClosesAndReopensAtOnce) {
    TimedPurchaseOptionRequirement timed(clock, 0.0f, DateTimeOffset());
    timed.Initialize();
    FlagLog log(timed);
    timed.OnPurchaseOptionUsed();
    EXPECT_EQ(log.values, (std::vector<bool>{true, false, true}));
}

TEST_F(Requirements, AUseDuringAWaitReplacesIt) {
    clock->SetFakeNow(At("2023-06-15T12:00:00+02:00"));
    TimedPurchaseOptionRequirement timed(clock, 10.0f, DateTimeOffset());
    timed.Initialize();
    timed.OnPurchaseOptionUsed();
    Settle();
    Advance(TimeSpan(0, 5, 0));
    timed.OnPurchaseOptionUsed();  // now 12:05, open again at 12:15
    Settle();
    Advance(TimeSpan(0, 9, 59));
    EXPECT_FALSE(timed.IsFulfilled()->Value());  // the first wait (12:10) was canceled
    Advance(TimeSpan::FromSeconds(1));
    EXPECT_TRUE(timed.IsFulfilled()->Value());
}

TEST_F(Requirements, TimedRefusesALengthThatIsNoDuration) {
    EXPECT_THROW(TimedPurchaseOptionRequirement(clock, std::numeric_limits<float>::quiet_NaN(), DateTimeOffset()),
                 Platform::Runtime::ArgumentException);
    EXPECT_THROW(TimedPurchaseOptionRequirement(clock, std::numeric_limits<float>::infinity(), DateTimeOffset()),
                 Platform::Runtime::OverflowException);
}

}  // namespace

/*
 * Checks the real and the fake time provider against the same expectations, in time zones the test
 * picks. The fixture drives both from one instant: the real one reads it through a callback, the
 * fake one is told it directly. A test sets the zone and the instant, then usually asks its
 * questions through ForBoth, which sees only the shared interface. The cases concentrate on
 * daylight saving changes, on dates that differ between local time and UTC, and on waits that run
 * on engine time instead of the clock.
 */
#include <gtest/gtest.h>

#include "tests/platform/runtime/ZoneFixture.h"

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>

#include "core/time/FakeTimeProvider.h"
#include "core/time/TimeProvider.h"
#include "platform/engine/Engine.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/DateTimeOffset.h"
#include "platform/runtime/Exceptions.h"
#include "platform/tasks/CancellationTokenSource.h"

namespace {

using namespace Halvex::TimeProviders;
using Platform::Runtime::DateTime;
using Platform::Runtime::DateTimeOffset;
using Platform::Runtime::TimeSpan;

constexpr TimeSpan Hours(int hours) {
    return TimeSpan(hours, 0, 0);
}
constexpr TimeSpan Seconds(int seconds) {
    return TimeSpan(0, 0, seconds);
}

// POSIX zone strings count hours west of Greenwich as positive, so the minus sign means two hours
// ahead of UTC. There is no summer time rule, which keeps the offset fixed all year.
constexpr const char* PlusTwo = "XST-2";
// Clocks go from 02:00 to 03:00 on 2023-03-26 and from 03:00 back to 02:00 on
// 2023-10-29.

DateTimeOffset At(const char* text) {
    return DateTimeOffset::Parse(text);
}

// Runs each test in a chosen zone with a device clock the test sets, and
// gives the process its own zone back.
class Clock : public Platform::Runtime::Testing::ZoneFixture {
protected:
    // The device clock and the fake clock both at `now`, so each question is
    // asked of both.
    void SetNow(DateTimeOffset now) {
        deviceNow = now;
        fake.SetFakeNow(now);
    }
    // The check receives the interface, so one lambda serves both types. The trace names the
    // provider in a failure message, since the failing line is the same for both.
    template <class Check>
    void ForBoth(Check check) {
        {
            SCOPED_TRACE("TimeProvider");
            check(static_cast<const ITimeProvider&>(device));
        }
        {
            SCOPED_TRACE("FakeTimeProvider");
            check(static_cast<const ITimeProvider&>(fake));
        }
    }

    DateTimeOffset deviceNow;
    // The callback captures the fixture and reads deviceNow at call time, so a test can move the
    // clock without building a new provider.
    TimeProvider device{0.0f, [this] { return deviceNow; }};
    FakeTimeProvider fake;
};

TEST_F(Clock, NowIsTheDeviceInstantInTheDeviceOffset) {
    SetZone(CentralEurope);
    SetNow(At("2023-06-15T10:00:00Z"));
    ForBoth([](const ITimeProvider& clock) {
        // EqualsExact compares the offset as well as the instant. Plain equality would accept the
        // right moment shown in the wrong zone.
        EXPECT_TRUE(clock.GetNow().EqualsExact(At("2023-06-15T12:00:00+02:00"))) << clock.GetNow().ToString();
        EXPECT_TRUE(clock.GetNowUTC().EqualsExact(At("2023-06-15T10:00:00+00:00"))) << clock.GetNowUTC().ToString();
    });
    // A source reading in any offset is only an instant.
    SetNow(At("2023-01-15T03:00:00-09:00"));
    ForBoth([](const ITimeProvider& clock) {
        // 03:00 at -09:00 is 12:00 UTC, which is 13:00 in the winter offset of +01:00. The
        // source's own offset leaves no trace in the result.
        EXPECT_TRUE(clock.GetNow().EqualsExact(At("2023-01-15T13:00:00+01:00"))) << clock.GetNow().ToString();
    });
}

TEST_F(Clock, ServerOffsetMovesTheReadingButNotTheOffset) {
    SetZone(CentralEurope);
    deviceNow = At("2023-03-26T00:59:00Z");  // 01:59 local, a minute before the change
    TimeProvider ahead(90.5f, [this] { return deviceNow; });
    // The shifted instant is 01:00:30.5 UTC, already past the change, when local clocks show
    // 03:00:30.5 at +02:00. The provider keeps the offset of the unshifted device time instead and
    // so reads 02:00:30.5 at +01:00.
    EXPECT_TRUE(ahead.GetNow().EqualsExact(At("2023-03-26T02:00:30.5+01:00"))) << ahead.GetNow().ToString();
    EXPECT_EQ(ahead.GetNowUTC(), deviceNow + TimeSpan::FromSeconds(90.5));

    ahead.DebugSetSystemTimeOffset(Hours(5));
    // The five hours set just before have no effect: the debug offset still reads zero, and UTC
    // time stays only 90.5 seconds ahead of the device.
    EXPECT_EQ(ahead.DebugSystemTimeOffset(), TimeSpan());
    EXPECT_EQ(ahead.GetNowUTC(), deviceNow + TimeSpan::FromSeconds(90.5));

    TimeProvider behind(-3600.0f, [this] { return deviceNow; });
    EXPECT_TRUE(behind.GetNow().EqualsExact(At("2023-03-26T00:59:00+01:00")));
}

TEST_F(Clock, TimeUntilMidnightIsTheRealTimeLeft) {
    struct Case {
        const char* zone;
        const char* now;
        TimeSpan untilLocalMidnight;
        TimeSpan untilUtcMidnight;
    };
    // Both expected values are elapsed time, not differences of wall clock readings. On 2023-03-26
    // at 00:00+01:00 it is 23:00 UTC, and the next local midnight, 00:00+02:00, is 22:00 UTC,
    // which leaves 23 hours. At midnight exactly, the answer is the whole coming day and not zero.
    const Case cases[] = {
        {PlusTwo, "2023-05-10T23:59:30+02:00", Seconds(30), Hours(2) + Seconds(30)},
        {PlusTwo, "2023-05-10T00:00:00+02:00", Hours(24), Hours(2)},
        {PlusTwo, "2023-05-10T01:00:00+02:00", Hours(23), Hours(1)},  // 23:00 UTC the day before
        {"UTC0", "2023-05-10T00:00:00Z", Hours(24), Hours(24)},
        {"EST5", "2023-05-10T20:00:00-05:00", Hours(4), Hours(23)},
        {CentralEurope, "2023-03-25T23:59:30+01:00", Seconds(30), Hours(1) + Seconds(30)},
        {CentralEurope, "2023-03-26T00:00:00+01:00", Hours(23), Hours(1)},  // spring forward: a 23-hour day
        {CentralEurope, "2023-03-26T12:00:00+02:00", Hours(12), Hours(14)},
        {CentralEurope, "2023-10-29T00:00:00+02:00", Hours(25), Hours(2)},  // fall back: a 25-hour day
        {CentralEurope, "2023-10-29T02:30:00+01:00", Hours(21) + TimeSpan(0, 30, 0), Hours(22) + TimeSpan(0, 30, 0)},
        {CentralEurope, "2023-10-28T23:00:00+02:00", Hours(1), Hours(3)},
        // Summer time starting at midnight: 2023-10-01 00:00 is skipped, the day begins at 01:00.
        {"XST3XDT,M10.1.0/0,M3.1.0/0", "2023-09-30T23:00:00-03:00", Hours(1), Hours(22)},
        {"XST3XDT,M10.1.0/0,M3.1.0/0", "2023-10-01T01:00:00-02:00", Hours(23), Hours(21)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " at " + c.now);
        SetZone(c.zone);
        SetNow(At(c.now));
        ForBoth([&](const ITimeProvider& clock) {
            EXPECT_EQ(clock.GetTimeUntilMidnight(), c.untilLocalMidnight) << clock.GetTimeUntilMidnight().ToString();
            EXPECT_EQ(clock.GetTimeUntilMidnightUTC(), c.untilUtcMidnight)
                << clock.GetTimeUntilMidnightUTC().ToString();
        });
    }
}

TEST_F(Clock, DayTestsCompareTheStampsOwnDateWithTheLocalDate) {
    SetZone(PlusTwo);
    // The local and UTC dates differ at this moment, so an implementation that took today's date
    // from UTC would fail the cases below.
    SetNow(At("2023-01-02T01:00:00+02:00"));  // 23:00 UTC on 2023-01-01
    struct Case {
        const char* stamp;
        bool today, future, past;
    };
    // Exactly one flag is true in each row. A stamp whose own date equals the local date is today;
    // otherwise its instant decides between future and past. For example, 23:59:59-10:00 on
    // January 1 is 09:59:59 UTC on January 2, later than now at 23:00 UTC, so it counts as future
    // despite its earlier date.
    const Case cases[] = {
        {"2023-01-01T22:30:00Z", false, false, true},  // 00:30 local today, but its own date is yesterday
        {"2023-01-02T00:30:00+02:00", true, false, false},
        {"2023-01-02T01:00:00+02:00", true, false, false},  // now itself
        {"2023-01-02T23:30:00+02:00", true, false, false},  // later, but today
        {"2023-01-02T00:30:00Z", true, false, false},       // by its UTC date, today
        {"2023-01-03T00:00:00+02:00", false, true, false},
        {"2023-01-01T23:59:59+02:00", false, false, true},
        {"2023-01-01T23:59:59-10:00", false, true, false},  // yesterday by its own date, yet a later instant
        {"0001-01-01T00:00:00Z", false, false, true},       // a record never written
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stamp);
        ForBoth([&](const ITimeProvider& clock) {
            EXPECT_EQ(clock.IsToday(At(c.stamp)), c.today);
            EXPECT_EQ(clock.IsOtherDayInFuture(At(c.stamp)), c.future);
            EXPECT_EQ(clock.IsOtherDayInPast(At(c.stamp)), c.past);
        });
    }
    ForBoth([](const ITimeProvider& clock) {
        EXPECT_FALSE(clock.IsOtherDayInFuture(clock.GetNow()));
        EXPECT_FALSE(clock.IsOtherDayInPast(clock.GetNow()));
        EXPECT_TRUE(clock.IsToday(clock.GetNow()));
    });
}

TEST_F(Clock, FakeStartsAtNoonOfNewYearsDayInTheDeviceZone) {
    struct Case {
        const char* zone;
        const char* now;
    };
    const Case cases[] = {
        {PlusTwo, "2023-01-01T12:00:00.0000000+02:00"},
        {CentralEurope, "2023-01-01T12:00:00.0000000+01:00"},
        {"AEST-10AEDT,M10.1.0,M4.1.0/3", "2023-01-01T12:00:00.0000000+11:00"},  // summer time on that date
        {"EST5EDT,M3.2.0,M11.1.0", "2023-01-01T12:00:00.0000000-05:00"},
    };
    for (const auto& c : cases) {
        SetZone(c.zone);
        // A new instance is made after each zone change, because the fixture's fake already exists
        // before the test picks a zone.
        FakeTimeProvider fresh;
        EXPECT_EQ(fresh.GetNow().ToString(), c.now) << c.zone;
        EXPECT_EQ(fresh.GetNowUTC().Offset(), TimeSpan()) << c.zone;
        // The two readings carry different offsets but are equal here, since this comparison looks
        // at the instant alone.
        EXPECT_EQ(fresh.GetNowUTC(), fresh.GetNow()) << c.zone;
        EXPECT_EQ(fresh.GetTimeUntilMidnight(), Hours(12)) << c.zone;
    }
}

// The fake holds an instant, and its local reading follows whichever zone is current when it is
// asked. 21:00 UTC is 23:00 in both zones that are at +02:00 in June, and 16:00 in the one at
// -05:00.
TEST_F(Clock, FakeReadsItsTimeInTheCurrentDeviceZone) {
    SetZone(PlusTwo);
    fake.SetFakeNow(At("2023-06-01T21:00:00Z"));
    EXPECT_TRUE(fake.GetNow().EqualsExact(At("2023-06-01T23:00:00+02:00")));
    EXPECT_EQ(fake.GetTimeUntilMidnight(), Hours(1));
    SetZone(CentralEurope);
    EXPECT_TRUE(fake.GetNow().EqualsExact(At("2023-06-01T23:00:00+02:00")));
    SetZone("EST5");
    EXPECT_TRUE(fake.GetNow().EqualsExact(At("2023-06-01T16:00:00-05:00")));
}

TEST_F(Clock, WaitUntilNextDayCountsGameTimeFromTheCall) {
    SetZone(PlusTwo);
    SetNow(At("2023-05-10T23:59:30+02:00"));
    ForBoth([&](const ITimeProvider& clock) {
        // Each provider gets an engine of its own, created before the wait starts, so game time
        // from the first run cannot count towards the second.
        Platform::Engine::Engine engine({.LogToStandardError = false});
        auto wait = clock.WaitUntilNextDay({});
        engine.Step(10);
        engine.Step(10);
        // Midnight passing on the clock does not end the wait; only game time does.
        SetNow(At("2023-05-11T00:00:05+02:00"));
        // The wait was fixed at 30 seconds when it was requested. The steps add up to 10 + 10 +
        // 9.5 = 29.5, just short of it, and the last half second completes it.
        engine.Step(9.5f);
        EXPECT_FALSE(wait.IsCompleted());
        engine.Step(0.5f);
        EXPECT_TRUE(wait.IsCompletedSuccessfully());
        // Puts the clock back for the second provider, which would otherwise start just after
        // midnight and wait almost a full day.
        SetNow(At("2023-05-10T23:59:30+02:00"));
    });
}

TEST_F(Clock, WaitUntilNextDayStretchesWithTheTimeScaleAndCancels) {
    SetZone(PlusTwo);
    SetNow(At("2023-05-10T23:59:30+02:00"));
    ForBoth([&](const ITimeProvider& clock) {
        Platform::Engine::Engine engine({.LogToStandardError = false});
        engine.Time().SetTimeScale(0.5f);
        auto slowed = clock.WaitUntilNextDay({});
        Platform::Tasks::CancellationTokenSource source;
        auto canceled = clock.WaitUntilNextDay(source.Token());
        // At half speed a step of 30 seconds adds 15 seconds of game time, so two steps are needed
        // to cover the 30 seconds until midnight.
        engine.Step(30);
        EXPECT_FALSE(slowed.IsCompleted());
        source.Cancel();
        // Cancellation takes effect without another engine step, and it leaves the other wait
        // alone, which was given a different token.
        EXPECT_TRUE(canceled.IsCanceled());
        engine.Step(30);
        EXPECT_TRUE(slowed.IsCompletedSuccessfully());
    });
}

TEST_F(Clock, RejectsAnUnusableConstruction) {
    EXPECT_THROW(TimeProvider(0.0f, nullptr), Platform::Runtime::ArgumentNullException);
    // Not-a-number and infinity are told apart by exception type, so a caller that handles only
    // one of them will miss the other.
    EXPECT_THROW(TimeProvider(std::nanf("")), Platform::Runtime::ArgumentException);
    EXPECT_THROW(TimeProvider(std::numeric_limits<float>::infinity()), Platform::Runtime::OverflowException);
}

}  // namespace

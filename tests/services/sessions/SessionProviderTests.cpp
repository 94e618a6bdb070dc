/*
 * Checks how a session provider counts sessions, stamps their start and tells the first one of a
 * local day, then how a save controller copies count and stamp into a record that packs to bytes.
 * Two kinds of time are driven by hand: the fake clock supplies dates, and engine steps make
 * frames pass. Where a pause should open a session, the clock is moved first and the engine then
 * stepped by the same span, because the new session is stamped from the clock during that step.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/time/FakeTimeProvider.h"
#include "platform/engine/scenes/SceneSystem.h"
#include "platform/serialization/PackedSerialization.h"
#include "services/sessions/SessionProvider.h"
#include "services/sessions/SessionSaveData.h"
#include "services/sessions/SessionSaveDataController.h"
#include "tests/platform/engine/EngineTestSupport.h"
#include "tests/platform/runtime/ZoneFixture.h"

namespace Halvex::SessionManagement {
namespace {

using Platform::Runtime::DateTime;
using Platform::Runtime::DateTimeOffset;
using Platform::Runtime::TimeSpan;

// POSIX zone strings count hours west of Greenwich, so the minus sign puts this zone two hours
// ahead of UTC, and EST5 lies five hours behind. Neither has a daylight saving part, so 02:10 on
// 10 March 2024 exists here, although US clocks skipped that hour.
constexpr const char* TwoHoursEast = "EET-2";
constexpr const char* FiveHoursWest = "EST5";

struct SessionTest : Platform::Runtime::Testing::ZoneFixture, Platform::Engine::Testing::EngineFixture {
    // Local clock reading in the zone set now.
    static DateTimeOffset Local(int year, int month, int day, int hour, int minute) {
        // Call after SetZone, since the zone fixes the instant: 09:00 is 07:00 UTC at EET-2 and
        // 14:00 UTC at EST5.
        return DateTimeOffset(DateTime(year, month, day, hour, minute, 0));
    }
    // Plays one start of the game with the count and stamp a save would hold and a pause limit of
    // ten minutes. The provider is kept for TearDown, which may dispose it a second time, so
    // Dispose has to bear being repeated.
    std::shared_ptr<SessionProvider> Launch(int savedCount, DateTimeOffset savedStamp) {
        auto provider = std::make_shared<SessionProvider>(savedCount, savedStamp, TimeSpan(0, 10, 0), clock);
        provider->Initialize();
        providers.push_back(provider);
        return provider;
    }
    void TearDown() override {
        for (const auto& provider : providers) provider->Dispose();
        ZoneFixture::TearDown();
    }

    std::shared_ptr<TimeProviders::FakeTimeProvider> clock = std::make_shared<TimeProviders::FakeTimeProvider>();
    std::vector<std::shared_ptr<SessionProvider>> providers;
};

TEST_F(SessionTest, TheFirstLaunchIsSessionOneAndTheFirstOfTheDayInEveryZone) {
    for (const char* zone : {"UTC0", TwoHoursEast, FiveHoursWest}) {
        SetZone(zone);
        clock->SetFakeNow(Local(2024, 3, 10, 9, 0));
        // MinValue stands for no earlier session. Read five hours west it would fall before the
        // earliest date there is, and the launch must still count as the first of the day.
        auto provider = Launch(0, DateTimeOffset::MinValue());
        EXPECT_EQ(provider->SessionCount()->Value(), 1) << zone;
        EXPECT_TRUE(provider->IsFirstSessionOfTheDay()) << zone;
        EXPECT_TRUE(provider->SessionStartTimestamp()->Value().EqualsExact(clock->GetNowUTC())) << zone;
    }
}

// A relaunch compares the previous start, read in local time, with today's
// local date: the stamp is kept in UTC, and its own date is not the player's.
TEST_F(SessionTest, TheFirstSessionOfTheDayComparesLocalDates) {
    struct Case {
        const char* zone;
        DateTime previousLocal;
        DateTime relaunchLocal;
        bool expected;
    };
    // In the fourth row 23:50 and 00:05 are 21:50 and 22:05 UTC, both on 9 March, so comparing UTC
    // dates would give false instead of true.
    const std::vector<Case> cases{
        // 01:50 local is 23:50 UTC of the day before; 02:10 is the same local day.
        {TwoHoursEast, DateTime(2024, 3, 10, 1, 50, 0), DateTime(2024, 3, 10, 2, 10, 0), false},
        // 23:50 local of the day before is 04:50 UTC of today.
        {FiveHoursWest, DateTime(2024, 3, 9, 23, 50, 0), DateTime(2024, 3, 10, 2, 10, 0), true},
        {FiveHoursWest, DateTime(2024, 3, 10, 1, 50, 0), DateTime(2024, 3, 10, 2, 10, 0), false},
        {TwoHoursEast, DateTime(2024, 3, 9, 23, 50, 0), DateTime(2024, 3, 10, 0, 5, 0), true},
        {"UTC0", DateTime(2024, 3, 10, 8, 0, 0), DateTime(2024, 3, 10, 20, 0, 0), false},
        {"UTC0", DateTime(2024, 3, 9, 20, 0, 0), DateTime(2024, 3, 10, 8, 0, 0), true},
    };
    for (const Case& c : cases) {
        SetZone(c.zone);
        clock->SetFakeNow(DateTimeOffset(c.previousLocal));
        auto first = Launch(0, DateTimeOffset::MinValue());
        const DateTimeOffset stamp = first->SessionStartTimestamp()->Value();
        EXPECT_EQ(stamp.OffsetMinutes(), 0);  // kept in UTC
        first->Dispose();

        clock->SetFakeNow(DateTimeOffset(c.relaunchLocal));
        auto relaunch = Launch(1, stamp);
        EXPECT_EQ(relaunch->IsFirstSessionOfTheDay(), c.expected)
            << c.zone << " " << stamp.ToString() << " -> " << clock->GetNow().ToString();
        EXPECT_EQ(relaunch->SessionCount()->Value(), 2);
    }
}

TEST_F(SessionTest, APauseOfMoreThanTenMinutesStartsANewSession) {
    clock->SetFakeNow(Local(2024, 3, 10, 9, 0));
    auto provider = Launch(4, Local(2024, 3, 10, 8, 0));
    engine.Step(0.1f);  // the handle starts
    const DateTimeOffset launch = provider->SessionStartTimestamp()->Value();

    // Launch made the saved 4 into 5. A pause of 599 seconds stays under the limit of 600 and
    // changes nothing; the 601 below pass it.
    clock->SetFakeNow(clock->GetNow().AddSeconds(599));
    engine.Step(599);
    EXPECT_EQ(provider->SessionCount()->Value(), 5);
    EXPECT_EQ(provider->SessionStartTimestamp()->Value(), launch);

    clock->SetFakeNow(clock->GetNow().AddSeconds(601));
    engine.Step(601);
    EXPECT_EQ(provider->SessionCount()->Value(), 6);
    EXPECT_EQ(provider->SessionStartTimestamp()->Value(), clock->GetNowUTC());
    EXPECT_FALSE(provider->IsFirstSessionOfTheDay());

    clock->SetFakeNow(Local(2024, 3, 11, 9, 0));  // back the next morning
    // The clock has reached 09:20 after 599 and 601 seconds, so 09:00 the next day is 24 hours
    // less 1200 seconds away.
    engine.Step(24 * 3600 - 1200);
    EXPECT_EQ(provider->SessionCount()->Value(), 7);
    EXPECT_TRUE(provider->IsFirstSessionOfTheDay());
}

TEST_F(SessionTest, TheHandleSurvivesSceneLoadsAndGoesWithTheProvider) {
    // Built without Launch, because the start is read before Initialize. TearDown does not know
    // this provider, so the test disposes it.
    auto provider = std::make_shared<SessionProvider>(0, DateTimeOffset::MinValue(), TimeSpan(0, 10, 0), clock);
    EXPECT_EQ(provider->SessionStartTimestamp()->Value(), clock->GetNow());  // until Initialize
    provider->Initialize();
    auto& scenes = Platform::Engine::SceneSystem::Of(engine);
    ASSERT_EQ(engine.RootCount(), 1u);
    Platform::Engine::GameObject& handle = engine.Root(0);
    EXPECT_EQ(handle.Name(), "SessionSceneHandle");
    EXPECT_EQ(scenes.SceneOf(handle).Name(), Platform::Engine::SceneSystem::PersistentSceneName);

    provider->Dispose();
    engine.Step(0.1f);
    EXPECT_EQ(engine.RootCount(), 0u);
    // 700 seconds exceed the ten-minute limit, but with the handle gone the count stays at 1.
    engine.Step(700);
    EXPECT_EQ(provider->SessionCount()->Value(), 1);
}

// A saved -4 is taken as 0 with one warning, so this launch is session 1 and not -3.
TEST_F(SessionTest, ADamagedNegativeCountStartsFromZero) {
    auto provider = Launch(-4, DateTimeOffset::MinValue());
    EXPECT_EQ(provider->SessionCount()->Value(), 1);
    EXPECT_EQ(log->Count(Platform::Engine::LogLevel::Warning), 1u);
}

TEST_F(SessionTest, TheSaveControllerKeepsTheCountAndTheStartOfTheLatestSession) {
    clock->SetFakeNow(Local(2024, 3, 10, 9, 0));
    auto provider = Launch(2, DateTimeOffset::MinValue());
    engine.Step(0.1f);
    auto record = std::make_shared<SessionSaveData>();
    SessionSaveDataController controller(record, provider, clock);
    int signals = 0;
    // Subscribed before Initialize, which already signals once when it writes the provider's
    // current session into the record.
    auto subscription =
        controller.OnSaveDataChangedAsObservable()->Subscribe([&](Platform::Runtime::Unit) { ++signals; });
    controller.Initialize();
    EXPECT_EQ(signals, 1);
    EXPECT_EQ(record->SessionCount, 3);
    EXPECT_TRUE(record->LastSessionStartTimestamp.EqualsExact(clock->GetNowUTC()));

    clock->SetFakeNow(clock->GetNow().AddHours(1));
    engine.Step(3600);
    EXPECT_EQ(record->SessionCount, 4);
    EXPECT_EQ(record->LastSessionStartTimestamp, clock->GetNowUTC());
    EXPECT_EQ(signals, 3);

    // The provider keeps running until TearDown; only the controller is gone, so another hour of
    // frames must leave the record and the signals alone.
    controller.Dispose();
    engine.Step(3600);
    EXPECT_EQ(record->SessionCount, 4);
    EXPECT_EQ(signals, 3);
    subscription->Dispose();
}

TEST(SessionSaveData, PacksTheCountAndASixteenByteStamp) {
    SessionSaveData record{.SessionCount = 3,
                           .LastSessionStartTimestamp = DateTimeOffset::FromUtcTicks(0x0102030405060708, 0)};
    const std::vector<std::uint8_t> bytes = Platform::Serialization::ToPackedBytes(record);
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{2, 4, 16, 3, 0, 0, 0, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Platform::Serialization::FromPackedBytes<SessionSaveData>(bytes), record);
    EXPECT_EQ(Platform::Serialization::ToPackedBytes(std::shared_ptr<SessionSaveData>()),
              std::vector<std::uint8_t>{255});

    // The kind bits are ignored; an instant beyond the last date is refused.
    std::vector<std::uint8_t> kinded = bytes;
    // Index 14 holds the highest byte of the ticks, 0x01, which becomes 0x41 and still reads back
    // as the same record.
    kinded[14] |= 0x40;
    EXPECT_EQ(Platform::Serialization::FromPackedBytes<SessionSaveData>(kinded), record);
    std::vector<std::uint8_t> outOfRange = bytes;
    // The top two bits stay clear, so all of 0x3F counts: the ticks become 0x3F02030405060708,
    // past 0x2BCA2875F4373FFF, the last tick of the year 9999.
    outOfRange[14] = 0x3F;
    EXPECT_THROW(Platform::Serialization::FromPackedBytes<SessionSaveData>(outOfRange),
                 Platform::Serialization::PackedFormatException);
}

}  // namespace
}  // namespace Halvex::SessionManagement

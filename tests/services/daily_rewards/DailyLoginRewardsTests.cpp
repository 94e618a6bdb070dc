/*
 * Plays one installation through simulated days and checks when the daily reward can be claimed,
 * which day it grants and what is saved. Launch builds a controller and a save controller from the
 * saved record, Quit disposes them and passes the record through its packed bytes, and Relaunch
 * does both with a new time in between. Clock, inventory and pop-up outlive a relaunch, while the
 * controllers do not. A claim stays pending until its pop-up closes, and only then are the items
 * granted and the record changed. The last test loads a reward cycle from JSON.
 */
#include <gtest/gtest.h>

#include "tests/platform/engine/EngineTestSupport.h"
#include "tests/platform/runtime/ZoneFixture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/time/FakeTimeProvider.h"
#include "inventory/collection/InventoryItemCollection.h"
#include "inventory/items/InventoryItemKinds.h"
#include "inventory/items/StackableInventoryItem.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/serialization/PackedSerialization.h"
#include "services/daily_rewards/DailyLoginRewardsConfigReactiveAsset.h"
#include "services/daily_rewards/DailyLoginRewardsController.h"
#include "services/daily_rewards/DailyLoginRewardsKinds.h"
#include "services/daily_rewards/DailyLoginRewardsSaveDataController.h"
#include "tests/inventory/rewards/FakeRewardsPopUp.h"

namespace Halvex::DailyLoginRewards {
namespace {

using Platform::Engine::LogLevel;
using Platform::Runtime::DateTimeOffset;
using Platform::Runtime::TimeSpan;

constexpr const char* Gem = "hard-currency";
// In this zone notation the number is what has to be added to local time to reach UTC, so -9 means
// ahead of UTC and 8 means behind it.
constexpr const char* Tokyo = "JST-9";   // nine hours east of UTC
constexpr const char* Seattle = "PST8";  // eight hours west of UTC, no daylight saving in the rule

// Day n of the cycle grants n gems, so a grant tells which day it was.
DailyLoginRewardsConfig SevenDays(int days = 7) {
    DailyLoginRewardsConfig config;
    // Counts from 1, so that the amount equals the day number. The index of a reward is
    // zero-based: day 1 sits at index 0.
    for (int day = 1; day <= days; ++day) {
        // The four lists are the kinds of items a reward can hold. Only the integer stack is
        // filled, so each reward has exactly one item.
        config.Rewards.emplace_back(std::vector<Inventory::SerializableSimpleInventoryItem>{},
                                    std::vector<Inventory::SerializableIntStackableInventoryItem>{{Gem, day}},
                                    std::vector<Inventory::SerializableFloatStackableInventoryItem>{},
                                    std::vector<Inventory::SerializableBigNumberStackableInventoryItem>{});
    }
    return config;
}

// Meant for rewards made by SevenDays, whose first item is a 32-bit integer stack. The amount of
// that stack is the day number.
int DayOf(const DailyReward& reward) {
    return std::dynamic_pointer_cast<const Inventory::IStackableInventoryItem<std::int32_t>>(reward.at(0))->Amount();
}

// One installation over simulated days: the save record survives each
// relaunch (through its packed bytes, as the file would carry it), the game
// clock and the fake wall clock move together.
struct DailyRewards : Platform::Runtime::Testing::ZoneFixture, Platform::Engine::Testing::EngineFixture {
    std::shared_ptr<TimeProviders::FakeTimeProvider> clock = std::make_shared<TimeProviders::FakeTimeProvider>();
    std::shared_ptr<Inventory::InventoryItemCollection> inventory =
        std::make_shared<Inventory::InventoryItemCollection>();
    std::shared_ptr<Inventory::Testing::FakeRewardsPopUp> popUp =
        std::make_shared<Inventory::Testing::FakeRewardsPopUp>();
    DailyLoginRewardsConfig config = SevenDays();
    std::shared_ptr<DailyLoginRewardsSaveData> record = std::make_shared<DailyLoginRewardsSaveData>();
    std::shared_ptr<DailyLoginRewardsController> controller;
    std::shared_ptr<DailyLoginRewardsSaveDataController> saveController;
    Platform::Reactive::DisposablePtr saveWatch;
    // Counts over all launches of a test; Quit and Launch do not set it back to zero.
    int saveSignals = 0;

    // The text has no offset and is read as local time, so a test that changes the zone has to do
    // so before calling this.
    void SetNow(const char* localText) { clock->SetFakeNow(DateTimeOffset::Parse(localText)); }

    // As the start-up does: the controller first, then its save controller.
    void Launch() {
        // Date and index come from the record, so whatever Quit restored decides the state after a
        // relaunch. The config is passed here too, and a test must change it before launching.
        controller = std::make_shared<DailyLoginRewardsController>(config, clock, inventory, record->LastClaimedDate,
                                                                   record->CurrentRewardIndex, popUp);
        saveController = std::make_shared<DailyLoginRewardsSaveDataController>(controller, record);
        // Subscribed before Initialize, so the signal sent during initialization is counted as
        // well.
        saveWatch = saveController->OnSaveDataChangedAsObservable()->Subscribe([this] { ++saveSignals; });
        controller->Initialize();
        saveController->Initialize();
    }
    void Quit() {
        // The save controller goes first, as it was built on the controller and watches it.
        saveController->Dispose();
        controller->Dispose();
        saveWatch->Dispose();
        saveController.reset();
        controller.reset();
        // Packing and unpacking means that the next launch sees only what really gets saved. The
        // record is a new object afterwards, so a pointer taken before the quit no longer shows
        // the current state.
        const std::vector<std::uint8_t> bytes = Platform::Serialization::ToPackedBytes(record);
        record = Platform::Serialization::FromPackedBytes<std::shared_ptr<DailyLoginRewardsSaveData>>(bytes);
    }
    void Relaunch(const char* localText) {
        Quit();
        SetNow(localText);
        Launch();
    }
    // Wall clock and game time advance together, one frame per call.
    void Advance(TimeSpan span) {
        // The wall clock is moved first, so a count-down that ends in this frame finds the new
        // time, and with it the new date.
        clock->SetFakeNow(clock->GetNow() + span);
        engine.Step(static_cast<float>(span.TotalSeconds()));
    }
    // Claims and closes the pop-up at once; the day whose reward came.
    int Claim() {
        const std::size_t before = popUp->shows.size();
        Platform::Tasks::Task<void> claim = controller->ClaimReward();
        // ClaimReward does not tell by its return value whether anything was shown, so the number
        // of pop-ups before and after decides. Without this check, back() would give the reward of
        // an earlier claim.
        if (popUp->shows.size() == before) return 0;
        popUp->ClosePopUp();
        EXPECT_TRUE(claim.IsCompletedSuccessfully());
        return DayOf(popUp->shows.back());
    }
    // The running total over all claims of the test, also across relaunches, since the inventory
    // is kept.
    int Gems() { return inventory->GetStackableItemAmount<std::int32_t>(Gem)->Value(); }
    bool Claimable() const { return controller->IsClaimable()->Value(); }
    int Index() const { return controller->CurrentRewardIndex()->Value(); }
};

TEST_F(DailyRewards, FirstStartIsClaimableAndAClaimGrantsDayOneAndStampsTheRecord) {
    SetNow("2024-05-10T09:30:00");
    Launch();
    EXPECT_TRUE(Claimable());
    EXPECT_EQ(saveSignals, 1);  // initialization

    // The task stays pending for as long as the pop-up is open; closing it further down lets the
    // claim finish.
    Platform::Tasks::Task<void> claim = controller->ClaimReward();
    ASSERT_EQ(popUp->shows.size(), 1u);
    EXPECT_FALSE(popUp->Title().has_value());
    EXPECT_EQ(Gems(), 0) << "granted only once the pop-up closes";
    EXPECT_TRUE(Claimable()) << "still claimable while the pop-up is open";

    std::vector<int> claimed;
    // Subscribing after the claim has begun is early enough, because the event is raised only when
    // the pop-up closes.
    auto watch = controller->OnRewardClaimed()->Subscribe([&](const DailyReward& r) { claimed.push_back(DayOf(r)); });
    popUp->ClosePopUp();
    EXPECT_TRUE(claim.IsCompletedSuccessfully());
    EXPECT_EQ(claimed, std::vector<int>{1});
    EXPECT_EQ(Gems(), 1);
    EXPECT_FALSE(Claimable());
    // The zero-based index now points at day two, the next one to claim.
    EXPECT_EQ(Index(), 1);
    EXPECT_EQ(record->CurrentRewardIndex, 1);
    EXPECT_TRUE(record->LastClaimedDate.EqualsExact(DateTimeOffset::Parse("2024-05-10T09:30:00")));
    // One signal from the start and one from the claim: the new date and the new index together
    // cause a single save.
    EXPECT_EQ(saveSignals, 2);
}

TEST_F(DailyRewards, ClaimingWhileNotClaimableOrWhileAClaimWaitsChangesNothing) {
    SetNow("2024-05-10T09:30:00");
    Launch();
    Platform::Tasks::Task<void> first = controller->ClaimReward();
    // The first claim still waits for its pop-up and the reward still counts as claimable, so the
    // controller itself has to notice the claim in progress. The second call finishes at once
    // without effect.
    Platform::Tasks::Task<void> second = controller->ClaimReward();
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_EQ(popUp->shows.size(), 1u) << "the second claim of the day opens nothing";
    popUp->ClosePopUp();
    EXPECT_EQ(Gems(), 1);
    EXPECT_EQ(Index(), 1);

    // Emptied so that the comparison below sees nothing but the message of the late claim.
    log->Clear();
    Platform::Tasks::Task<void> late = controller->ClaimReward();
    EXPECT_TRUE(late.IsCompletedSuccessfully());
    EXPECT_EQ(popUp->shows.size(), 1u);
    // A claim made too early is logged as an error, but its task completes normally, so callers
    // need not handle a failure.
    EXPECT_EQ(log->Messages(LogLevel::Error), std::vector<std::string>{"Reward is not claimable"});
    EXPECT_EQ(Gems(), 1);
    // Still the two signals from the start and the first claim; the ignored claims save nothing.
    EXPECT_EQ(saveSignals, 2);
}

TEST_F(DailyRewards, ARelaunchTheSameDayWaitsForMidnightAndTheCountDownReleasesTheNextDay) {
    SetNow("2024-05-10T09:30:00");
    Launch();
    EXPECT_EQ(Claim(), 1);
    Relaunch("2024-05-10T23:00:00");
    EXPECT_FALSE(Claimable());
    // One hour is left until midnight. After 59 minutes 59 seconds it is 23:59:59 and the reward
    // is still locked; one second more and the new day begins.
    Advance(TimeSpan(0, 59, 59));
    EXPECT_FALSE(Claimable());
    Advance(TimeSpan(0, 0, 1));
    EXPECT_TRUE(Claimable());
    EXPECT_EQ(Claim(), 2);
}

TEST_F(DailyRewards, DayOneFollowsDaySevenAndTheWrapAtMidnightKeepsTheDayClaimableAfterARelaunch) {
    SetNow("2024-05-01T10:00:00");
    Launch();
    std::vector<int> days;
    // Each round claims at 10:00 and moves on by 24 hours, so every claim falls on the next
    // calendar day.
    for (int day = 0; day < 7; ++day) {
        days.push_back(Claim());
        Advance(TimeSpan(1, 0, 0, 0));  // the count-down ends at midnight, on the way
    }
    EXPECT_EQ(days, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    // 1 + 2 + 3 + 4 + 5 + 6 + 7 = 28, so no day was granted twice or left out.
    EXPECT_EQ(Gems(), 28);

    // Day seven was claimed on the 7th; the count-down wrapped at the 8th's
    // midnight while the game ran, and the record followed it.
    EXPECT_TRUE(Claimable());
    // The index went from 7 back to 0 when the day changed, before any new claim.
    EXPECT_EQ(Index(), 0);
    EXPECT_EQ(record->CurrentRewardIndex, 0);
    EXPECT_TRUE(record->LastClaimedDate.EqualsExact(DateTimeOffset::Parse("2024-05-07T10:00:00")))
        << "the wrap is no claim: " << record->LastClaimedDate.ToString();

    // Quitting before claiming and coming back later that day finds day one due.
    Relaunch("2024-05-08T18:00:00");
    EXPECT_TRUE(Claimable());
    EXPECT_EQ(Claim(), 1);
    // Day one has been claimed on the 8th by now, so an hour later on the same date nothing is
    // due.
    Relaunch("2024-05-08T19:00:00");
    EXPECT_FALSE(Claimable());
}

TEST_F(DailyRewards, AClaimOfDaySevenFollowedByARelaunchOnALaterDayStartsTheCycleAgain) {
    // 7 is one past the last index. It is what a record holds when day seven was claimed and the
    // game closed before midnight, so it must be accepted and not treated as out of range.
    record->CurrentRewardIndex = 7;
    record->LastClaimedDate = DateTimeOffset::Parse("2024-05-07T10:00:00");
    SetNow("2024-05-09T08:00:00");
    Launch();
    EXPECT_TRUE(Claimable());
    // The wrap happens during the launch here, as no count-down was running when midnight passed.
    EXPECT_EQ(Index(), 0);
    EXPECT_EQ(Claim(), 1);
    EXPECT_EQ(record->CurrentRewardIndex, 1);
}

// The day is the player's local calendar day, whichever side of UTC they
// live on: at 02:10 the UTC date is still the day before in a zone east of
// UTC, and already the day of the claim in a zone west of it.
TEST_F(DailyRewards, ARelaunchAtTenPastTwoLocalTimeFindsTheNextDayDueEastAndWestOfUtc) {
    struct Case {
        const char* zone;
        const char* claimAt;
        const char* relaunchAt;
        bool claimable;
    };
    // Local and UTC dates disagree in these cases. Tokyo 20:00 on the 10th and 02:10 on the 11th
    // are 11:00 and 17:10 UTC, both on the 10th; Seattle's same pair is 04:00 and 10:10 UTC, both
    // on the 11th. Comparing UTC dates would find no new day in either, yet the reward is due.
    const Case cases[] = {
        {Tokyo, "2024-05-10T20:00:00", "2024-05-11T02:10:00", true},
        {Tokyo, "2024-05-11T01:00:00", "2024-05-11T02:10:00", false},
        {Seattle, "2024-05-10T20:00:00", "2024-05-11T02:10:00", true},
        {Seattle, "2024-05-11T01:00:00", "2024-05-11T02:10:00", false},
        {"UTC0", "2024-05-10T23:59:00", "2024-05-11T02:10:00", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " claimed " + c.claimAt);
        // The zone comes before SetNow, which reads its text as local time.
        SetZone(c.zone);
        // A fresh record makes each case a first start, so the claim below is day one every time.
        record = std::make_shared<DailyLoginRewardsSaveData>();
        SetNow(c.claimAt);
        Launch();
        ASSERT_EQ(Claim(), 1);
        Relaunch(c.relaunchAt);
        EXPECT_EQ(Claimable(), c.claimable);
        if (!c.claimable) {
            // Due at that zone's own midnight, not at UTC's.
            Advance(TimeSpan(21, 49, 59));
            EXPECT_FALSE(Claimable());
            Advance(TimeSpan(0, 0, 1));
            EXPECT_TRUE(Claimable());
        }
        Quit();
    }
}

TEST_F(DailyRewards, ASavedIndexOutsideTheCycleIsClampedAndLogged) {
    struct Case {
        std::int32_t saved;
        int expectedDay;
    };
    // Values below and above the cycle all lead to day one. The smallest 32-bit integer is
    // included because it has no positive counterpart, so arithmetic that negates it would
    // overflow.
    for (const Case c : {Case{-3, 1}, Case{12, 1}, Case{std::numeric_limits<std::int32_t>::min(), 1}}) {
        SCOPED_TRACE(c.saved);
        // The log is shared by the rounds of this loop, so it is emptied to count only this
        // launch's warning.
        log->Clear();
        record = std::make_shared<DailyLoginRewardsSaveData>();
        record->CurrentRewardIndex = c.saved;
        SetNow("2024-05-10T09:30:00");
        Launch();
        EXPECT_EQ(log->Count(LogLevel::Warning), 1u);
        EXPECT_TRUE(Claimable());
        EXPECT_EQ(Claim(), c.expectedDay);
        Quit();
    }
}

TEST_F(DailyRewards, ADayBeyondTheConfiguredRewardsFailsTheClaimBeforeThePopUpOpens) {
    // Only two rewards are configured, at index 0 and 1. The saved index 2 lies within a seven-day
    // cycle but has no reward behind it.
    config = SevenDays(2);
    record->CurrentRewardIndex = 2;
    SetNow("2024-05-10T09:30:00");
    Launch();
    Platform::Tasks::Task<void> claim = controller->ClaimReward();
    // The failure is carried by the task and not thrown from the call, and neither index nor
    // inventory has changed.
    EXPECT_TRUE(claim.IsFaulted());
    EXPECT_TRUE(popUp->shows.empty());
    EXPECT_EQ(Index(), 2);
    EXPECT_EQ(Gems(), 0);
    claim.Forget();
}

TEST_F(DailyRewards, DisposingEndsTheCountDownAndLeavesTheStateAsItWas) {
    SetNow("2024-05-10T09:30:00");
    Launch();
    Claim();
    // Only the controller is disposed, without Quit, so its last state can still be read
    // afterwards.
    controller->Dispose();
    // Passes midnight. A count-down that was still running would end in this frame and make the
    // reward claimable.
    Advance(TimeSpan(1, 0, 0, 0));
    EXPECT_FALSE(Claimable());
    EXPECT_EQ(log->Count(LogLevel::Exception), 0u);
}

TEST(DailyLoginRewardsConfigTest, TheCycleIsAuthoredInlineInItsReactiveAsset) {
    Platform::Assets::AssetDatabase database;
    // Two sets of kinds are needed, one for the items inside the rewards and one for the config
    // and its asset, both registered before the data is loaded.
    Inventory::RegisterInventoryItemKinds(database.Kinds());
    RegisterDailyLoginRewardsKinds(database.Kinds());
    database.LoadFromString("DailyRewards.json", R"({"kind": "DailyLoginRewardsConfigReactiveAsset", "Id": "",
        "UseDefaultValue": true, "DefaultValue": {"kind": "DailyLoginRewardsConfig", "Rewards": [
            {"intItems": [{"Id": "hard-currency", "Amount": 5}]},
            {"bigNumberItems": [{"Id": "soft-currency", "Amount": {"Coefficient": 1.5, "Exponent": 1}}], "intItems": [{"Id": "currency-4", "Amount": 2}]}
        ]}})");
    // The data gives no name, and the asset is found under the file name without its extension.
    const auto config = database.Get<DailyLoginRewardsConfigReactiveAsset>("DailyRewards")->Value();
    ASSERT_TRUE(config);
    ASSERT_EQ(config->Rewards.size(), 2u);
    EXPECT_EQ(config->Rewards[1].size(), 2u);
    // The second reward lists its big-number item first in the JSON, yet the integer item comes
    // out at index 0. The order follows the item type, not the order of writing.
    EXPECT_EQ(config->Rewards[1].Items()[0]->Id(), "currency-4");
}

}  // namespace
}  // namespace Halvex::DailyLoginRewards

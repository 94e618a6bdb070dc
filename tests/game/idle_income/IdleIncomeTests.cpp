/*
 * Checks how time away from the game turns into soft currency, along with the two inputs to that
 * sum: the income per second added up over the generators and the time limits loaded from JSON.
 * Most tests share a fixture whose Launch builds a controller and its save controller on one
 * record and whose Quit disposes of them, so a relaunch knows the past only through that record.
 * The fake clock supplies the time and engine steps supply the frames, which lets each test pick
 * the exact moment of a check.
 */
#include <gtest/gtest.h>

#include "tests/platform/engine/EngineTestSupport.h"
#include "tests/platform/runtime/ZoneFixture.h"

#include <memory>
#include <string>

#include "core/time/FakeTimeProvider.h"
#include "game/idle_income/IdleIncomeConfigReactiveAsset.h"
#include "game/idle_income/IdleIncomeController.h"
#include "game/idle_income/IdleIncomeKinds.h"
#include "game/idle_income/IdleIncomePerSecond.h"
#include "game/idle_income/IdleIncomeSaveDataController.h"
#include "game/income/IncomeGenerator.h"
#include "inventory/collection/InventoryItemCollection.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadException.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/runtime/Exceptions.h"
#include "tests/game/fixture/RecordingSceneLoader.h"
#include "tests/services/ad_placements/AdPlacementTestSupport.h"
#include "toolkit/pipelines/ProcessingPipeline.h"

namespace Halvex::Cragwight::IdleIncome {
namespace {

using Platform::Runtime::DateTimeOffset;
using Platform::Runtime::TimeSpan;
using ShowResult = Ads::IRewardedAd::ShowResult;

// Stands in for the session service. The getters hand out the same properties the test holds, so
// NewSession publishes a changed count to whoever observes it; the idle controller answers with
// another check, without a relaunch.
class FakeSessions final : public SessionManagement::ISessionProvider {
public:
    std::shared_ptr<Platform::Reactive::IReadOnlyReactiveProperty<int>> SessionCount() const override { return count; }
    std::shared_ptr<Platform::Reactive::IReadOnlyReactiveProperty<DateTimeOffset>> SessionStartTimestamp()
        const override {
        return start;
    }
    bool IsFirstSessionOfTheDay() const override { return false; }
    void NewSession() { count->SetValue(count->Value() + 1); }

    std::shared_ptr<Platform::Reactive::ReactiveProperty<int>> count =
        std::make_shared<Platform::Reactive::ReactiveProperty<int>>(1);
    // Keeps its default value, as no test here sets it.
    std::shared_ptr<Platform::Reactive::ReactiveProperty<DateTimeOffset>> start =
        std::make_shared<Platform::Reactive::ReactiveProperty<DateTimeOffset>>();
};

// Eight hours at most, five minutes at least, 10 soft currency a second; the
// record survives each relaunch as the save would carry it.
struct IdleIncome : Platform::Runtime::Testing::ZoneFixture, Platform::Engine::Testing::EngineFixture {
    // The objects from here down to the record outlive the controllers: Quit leaves them in place,
    // so the balance, the income rate and the claim time carry over to the next Launch.
    std::shared_ptr<TimeProviders::FakeTimeProvider> clock = std::make_shared<TimeProviders::FakeTimeProvider>();
    std::shared_ptr<FakeSessions> sessions = std::make_shared<FakeSessions>();
    std::shared_ptr<Cragwight::Testing::RecordingSceneLoader> popUp =
        std::make_shared<Cragwight::Testing::RecordingSceneLoader>();
    std::shared_ptr<IdleIncomeConfig> config = [] {
        auto made = std::make_shared<IdleIncomeConfig>();
        made->MaxIdleTimeSeconds = 8 * 3600;
        made->MinIdleTimeSeconds = 5 * 60;
        return made;
    }();
    std::shared_ptr<Halvex::Inventory::InventoryItemCollection> inventory =
        std::make_shared<Halvex::Inventory::InventoryItemCollection>();
    std::shared_ptr<AdPlacementsTesting::FakeRewardedAd> ad = std::make_shared<AdPlacementsTesting::FakeRewardedAd>();
    std::shared_ptr<Platform::Reactive::ReactiveProperty<BigNumber>> perSecond =
        std::make_shared<Platform::Reactive::ReactiveProperty<BigNumber>>(BigNumber(10.0f));
    // Links one launch to the next. Launch reads the claim time out of it and gives it to the save
    // controller, which writes later claims back. A newly made record stands for a player who has
    // never claimed.
    std::shared_ptr<IdleIncomeSaveData> record = std::make_shared<IdleIncomeSaveData>();
    // Null before the first Launch and again after Quit, so Open may be called only in between.
    std::shared_ptr<IdleIncomeController> controller;
    std::shared_ptr<IdleIncomeSaveDataController> saveController;

    // Text ending in Z is UTC. Text without an offset is read in the current zone, so a test that
    // changes the zone must do that first.
    void SetNow(const char* text) { clock->SetFakeNow(DateTimeOffset::Parse(text)); }
    // The start-up's part, then the ten frames before the first check.
    void Launch() {
        // The claim time is taken from the record at this point, so a test that swaps the record
        // has to do it before launching.
        controller = std::make_shared<IdleIncomeController>(clock, sessions, popUp, config, inventory,
                                                            record->LastClaimedTime, ad, perSecond);
        saveController = std::make_shared<IdleIncomeSaveDataController>(controller, record);
        controller->Initialize();
        saveController->Initialize();
        for (int frame = 0; frame < 10; ++frame) engine.Step(1.0f / 60);
    }
    // The save controller was built on the controller, so it goes first. The fake scene loader
    // survives, so its open flag is cleared by hand, while its load and unload counts keep running
    // across relaunches.
    void Quit() {
        saveController->Dispose();
        controller->Dispose();
        saveController.reset();
        controller.reset();
        popUp->isOpen = false;
    }
    // The clock moves after the old controllers are gone and before the new ones exist, so only
    // the new controller sees the jump, as a single absence.
    void Relaunch(const char* text) {
        Quit();
        SetNow(text);
        Launch();
    }
    // Going through float loses nothing here: whole numbers up to 16,777,216 are exact, and the
    // largest balance in these tests is 576,000.
    double Soft() { return inventory->GetStackableItemAmount<BigNumber>("soft-currency")->Value().ToFloat(); }
    bool Open() const { return controller->IsPopUpLoaded(); }
};

TEST_F(IdleIncome, ANewSaveCountsTheMaximumAtTheFirstCheckTenFramesIn) {
    SetNow("2024-05-10T09:00:00Z");
    // Built by hand instead of through Launch, which would step all ten frames at once and hide on
    // which of them the check runs.
    controller = std::make_shared<IdleIncomeController>(clock, sessions, popUp, config, inventory,
                                                        record->LastClaimedTime, ad, perSecond);
    controller->Initialize();
    for (int frame = 0; frame < 9; ++frame) engine.Step(1.0f / 60);
    EXPECT_FALSE(Open());
    engine.Step(1.0f / 60);
    ASSERT_TRUE(Open());
    EXPECT_EQ(popUp->loads, 1);
    EXPECT_EQ(controller->CurrentIdleTime(), TimeSpan(8, 0, 0));
    // Eight hours are 28,800 s, and at 10 a second that makes 288,000.
    EXPECT_EQ(controller->LastIdleReward(), BigNumber(288000.0f));
    // For this new save the claim time already reads as now, although the pop-up is still open and
    // nothing has been claimed.
    EXPECT_EQ(controller->LastClaimedTime()->Value(), clock->GetNowUTC());
}

TEST_F(IdleIncome, TimeAwayIsPaidCappedAndShortAbsencesAddUpAcrossSessions) {
    SetNow("2024-05-10T09:00:00Z");
    Launch();
    controller->ClaimIdleReward();
    EXPECT_EQ(Soft(), 288000.0);
    EXPECT_FALSE(popUp->isOpen);
    EXPECT_EQ(record->LastClaimedTime, DateTimeOffset::Parse("2024-05-10T09:00:00Z"));

    // Two minutes away: nothing, and the claim time stays.
    Relaunch("2024-05-10T09:02:00Z");
    EXPECT_FALSE(Open());
    EXPECT_EQ(record->LastClaimedTime, DateTimeOffset::Parse("2024-05-10T09:00:00Z"));
    // Four more minutes, a new session: the whole six minutes pay.
    SetNow("2024-05-10T09:06:00Z");
    // The raised count runs the check at once, with no frames stepped. Time is measured from the
    // 09:00 claim, so the two minutes that paid nothing are included: 360 s x 10 = 3,600.
    sessions->NewSession();
    ASSERT_TRUE(Open());
    EXPECT_EQ(controller->CurrentIdleTime(), TimeSpan(0, 6, 0));
    EXPECT_EQ(controller->LastIdleReward(), BigNumber(3600.0f));
    // A new session while the pop-up is open changes nothing.
    SetNow("2024-05-10T10:06:00Z");
    sessions->NewSession();
    EXPECT_EQ(controller->LastIdleReward(), BigNumber(3600.0f));
    // One load came from the first launch and one from the 09:06 session; the relaunch at 09:02
    // loaded nothing.
    EXPECT_EQ(popUp->loads, 2);
    // Pays the amount fixed when the pop-up opened, although the clock has since moved on by an
    // hour.
    controller->ClaimIdleReward();
    EXPECT_EQ(Soft(), 288000.0 + 3600.0);

    // Three days away: eight hours at most.
    Relaunch("2024-05-13T10:06:00Z");
    // The absence is 72 hours, so the cap applies and the reward is again 28,800 s x 10.
    EXPECT_EQ(controller->CurrentIdleTime(), TimeSpan(8, 0, 0));
    EXPECT_EQ(controller->LastIdleReward(), BigNumber(288000.0f));
}

TEST_F(IdleIncome, NoIncomeOpensNothingButUsesTheTimeUpAndABackwardClockPaysNothing) {
    SetNow("2024-05-10T09:00:00Z");
    // Has to come before Launch, because the first check runs within its ten frames.
    perSecond->SetValue(BigNumber::Zero());
    Launch();
    EXPECT_FALSE(Open());
    // The check moved the claim time to now even though there was nothing to pay, so income that
    // starts later does not cover this period.
    EXPECT_EQ(record->LastClaimedTime, DateTimeOffset::Parse("2024-05-10T09:00:00Z"));

    perSecond->SetValue(BigNumber(10.0f));
    Relaunch("2024-05-10T07:00:00Z");  // the device clock went back two hours
    EXPECT_FALSE(Open());
    // The claim time must not follow the clock back. Had it become 07:00, the relaunch at 09:30
    // would count two and a half hours instead of 30 minutes.
    EXPECT_EQ(record->LastClaimedTime, DateTimeOffset::Parse("2024-05-10T09:00:00Z"));
    Relaunch("2024-05-10T09:30:00Z");
    EXPECT_EQ(controller->CurrentIdleTime(), TimeSpan(0, 30, 0));
}

// Time away is real time, whatever the zone and its clock changes: quitting
// at 22:00 local time and relaunching at 02:10 is 4 h 10 min away east and
// west of UTC, and one hour less across the night the clocks go forward.
TEST_F(IdleIncome, ARelaunchAtTenPastTwoLocalTimePaysTheRealTimeAwayInEveryZone) {
    struct Case {
        const char* zone;
        const char* quitAt;
        const char* relaunchAt;
        // Written out by hand rather than computed from the two texts, and well below the
        // eight-hour cap, so the cap cannot hide an error of an hour.
        TimeSpan away;
    };
    // In this notation JST-9 is nine hours ahead of UTC and PST8 eight hours behind. In the last
    // case the clocks skip from 02:00 to 03:00: 22:00 is 21:00 UTC and 03:10 is 01:10 UTC, so the
    // clock face shows 5 h 10 min but only 4 h 10 min pass.
    const Case cases[] = {
        {"JST-9", "2024-05-10T22:00:00", "2024-05-11T02:10:00", TimeSpan(4, 10, 0)},
        {"PST8", "2024-05-10T22:00:00", "2024-05-11T02:10:00", TimeSpan(4, 10, 0)},
        {CentralEurope, "2024-03-30T22:00:00", "2024-03-31T03:10:00", TimeSpan(4, 10, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        SetZone(c.zone);
        // A fresh record keeps the previous zone's claim time out of this round. The inventory is
        // not renewed, so the loop checks the reward and not the balance.
        record = std::make_shared<IdleIncomeSaveData>();
        SetNow(c.quitAt);
        Launch();
        // Sets the claim time to the moment of quitting, which makes the next check measure
        // exactly the time away.
        controller->ClaimIdleReward();
        Relaunch(c.relaunchAt);
        ASSERT_TRUE(Open());
        EXPECT_EQ(controller->CurrentIdleTime(), c.away);
        // 4 h 10 min are 15,000 s, so each zone pays 150,000.
        EXPECT_EQ(controller->LastIdleReward(), BigNumber(static_cast<float>(c.away.TotalSeconds() * 10)));
        EXPECT_EQ(record->LastClaimedTime.OffsetMinutes(), 0) << "stored in UTC";
        Quit();
    }
}

TEST_F(IdleIncome, TheDoubleIncomeAdPaysTwiceOnSuccessAndKeepsThePopUpOnFailure) {
    SetNow("2024-05-10T09:00:00Z");
    Launch();
    ad->result = ShowResult::Failure;
    // The fake ad answers with the preset result straight away, so the task is already complete
    // when the call returns. A failed ad gives false, not an exception, and leaves the pop-up and
    // its reward as they were.
    Platform::Tasks::Task<bool> failed = controller->WatchDoubleIncomeAd();
    ASSERT_TRUE(failed.IsCompletedSuccessfully());
    EXPECT_FALSE(failed.GetResult());
    EXPECT_TRUE(Open());
    EXPECT_EQ(controller->LastIdleReward(), BigNumber(288000.0f));

    ad->result = ShowResult::Success;
    // One minute later than the launch, so the claim time below shows that the moment of payment
    // is recorded and not the moment the pop-up opened.
    SetNow("2024-05-10T09:01:00Z");
    Platform::Tasks::Task<bool> watched = controller->WatchDoubleIncomeAd();
    ASSERT_TRUE(watched.IsCompletedSuccessfully());
    EXPECT_TRUE(watched.GetResult());
    // Twice the 288,000 on offer, paid in one go.
    EXPECT_EQ(Soft(), 576000.0);
    EXPECT_FALSE(Open());
    EXPECT_EQ(controller->LastIdleReward(), BigNumber::Zero());
    EXPECT_EQ(record->LastClaimedTime, DateTimeOffset::Parse("2024-05-10T09:01:00Z"));

    // With the pop-up closed the call itself does not throw: the error sits in the task and comes
    // out of GetResult.
    Platform::Tasks::Task<bool> closed = controller->WatchDoubleIncomeAd();
    EXPECT_TRUE(closed.IsFaulted());
    try {
        closed.GetResult();
    } catch (const Platform::Runtime::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Idle pop up is not loaded");
    }
    // The plain claim returns no task, so it throws directly. The balance holds because the
    // successful ad set the reward to zero.
    EXPECT_THROW(controller->ClaimIdleReward(), Platform::Runtime::InvalidOperationException);
    EXPECT_EQ(Soft(), 576000.0) << "the claim added its reward of 0";
}

TEST_F(IdleIncome, AClaimWhileTheAdIsOnScreenIsTheOnlyPayment) {
    SetNow("2024-05-10T09:00:00Z");
    Launch();
    // Leaves the ad's task pending until the test sets a result, which makes room for a claim in
    // between.
    ad->byHand = true;
    Platform::Tasks::Task<bool> watching = controller->WatchDoubleIncomeAd();
    controller->ClaimIdleReward();
    ad->pending.SetResult(ShowResult::Success);
    ASSERT_TRUE(watching.IsCompletedSuccessfully());
    // The ad succeeded, but the claim had already closed the pop-up, so the late result pays
    // nothing and does not unload the scene a second time.
    EXPECT_FALSE(watching.GetResult());
    EXPECT_EQ(Soft(), 288000.0);
    EXPECT_EQ(popUp->unloads, 1);
}

// Two generators whose payment and frequency the test sets.
struct Generator {
    using Pipeline = ProcessingPipelines::ProcessingPipeline<BigNumber>;
    std::shared_ptr<Platform::Reactive::ReactiveProperty<BigNumber>> income =
        std::make_shared<Platform::Reactive::ReactiveProperty<BigNumber>>(BigNumber::Zero());
    std::shared_ptr<Platform::Reactive::ReactiveProperty<BigNumber>> frequency =
        std::make_shared<Platform::Reactive::ReactiveProperty<BigNumber>>(BigNumber::Zero());
    std::shared_ptr<Pipeline> incomePipeline = std::make_shared<Pipeline>();
    std::shared_ptr<Pipeline> frequencyPipeline = std::make_shared<Pipeline>();
    // The lambdas capture this, so a Generator must stay where it was built; a copy or a moved
    // object would still read the old one's values. The second argument tells the pipeline when to
    // recompute. The members above must be declared first, because these initialisers use them.
    std::vector<Platform::Reactive::DisposablePtr> stages{
        incomePipeline->AddProcessor([this](BigNumber x) { return x + income->Value(); },
                                     Platform::Reactive::AsUnitObservable(income)),
        frequencyPipeline->AddProcessor([this](BigNumber x) { return x + frequency->Value(); },
                                        Platform::Reactive::AsUnitObservable(frequency))};
    std::shared_ptr<IncomeGenerators::IncomeGenerator> model;

    Generator(const char* id, const std::shared_ptr<Halvex::Inventory::InventoryItemCollection>& inventory)
        : model(std::make_shared<IncomeGenerators::IncomeGenerator>(id, nullptr, incomePipeline, frequencyPipeline,
                                                                    inventory)) {}
};

TEST(IdleIncomePerSecondTest, IsTheSumOverTheGeneratorsKeptCurrent) {
    auto inventory = std::make_shared<Halvex::Inventory::InventoryItemCollection>();
    Generator cart("CiderCart", inventory);
    Generator mill("Mill", inventory);
    IdleIncomePerSecond perSecond({cart.model, mill.model});
    EXPECT_EQ(perSecond.Value()->Value(), BigNumber::Zero());
    cart.income->SetValue(BigNumber(50.0f));
    cart.frequency->SetValue(BigNumber(2.0f));
    // Income per payment times payments per second: 50 x 2 = 100. The mill then adds 3 x 0.5 =
    // 1.5.
    EXPECT_EQ(perSecond.Value()->Value(), BigNumber(100.0f));
    mill.income->SetValue(BigNumber(3.0f));
    mill.frequency->SetValue(BigNumber(0.5f));
    EXPECT_EQ(perSecond.Value()->Value(), BigNumber(101.5f));
    perSecond.Dispose();
    cart.income->SetValue(BigNumber(1.0f));
    // After Dispose the sum stays at its last value. Were it still following the cart, it would
    // now be 1 x 2 + 1.5 = 3.5.
    EXPECT_EQ(perSecond.Value()->Value(), BigNumber(101.5f));
}

TEST(IdleIncomeConfigTest, IsAuthoredInlineAndRefusesAMinimumAboveTheMaximum) {
    Platform::Assets::AssetDatabase database;
    // Comes before loading because the JSON names its types by kind.
    RegisterIdleIncomeKinds(database.Kinds());
    database.LoadFromString("IdleIncome.json", R"({"kind": "IdleIncomeConfigReactiveAsset", "Id": "",
        "UseDefaultValue": true,
        "DefaultValue": {"kind": "IdleIncomeConfig", "MaxIdleTimeSeconds": 28800, "MinIdleTimeSeconds": 300.0004}})");
    const auto config = database.Get<IdleIncomeConfigReactiveAsset>("IdleIncome")->Value();
    ASSERT_TRUE(config);
    EXPECT_EQ(config->MaxIdleTime(), TimeSpan(8, 0, 0));
    // 300.0004 s is 300,000.4 ms, and the fraction of a millisecond is dropped.
    EXPECT_EQ(config->MinIdleTime(), TimeSpan(0, 5, 0)) << "whole milliseconds";

    // A plain try block instead of EXPECT_THROW, so that the message can be examined. The minimum
    // of 300 s exceeds the maximum of 60 s, and the load itself must fail, not a later read of the
    // value.
    try {
        database.LoadFromString("Broken.json", R"({"kind": "IdleIncomeConfigReactiveAsset", "Id": "Broken",
            "UseDefaultValue": true,
            "DefaultValue": {"kind": "IdleIncomeConfig", "MaxIdleTimeSeconds": 60, "MinIdleTimeSeconds": 300}})");
        ADD_FAILURE() << "loaded";
    } catch (const Platform::Assets::AssetLoadException& error) {
        EXPECT_NE(std::string(error.what()).find("MinIdleTimeSeconds: must not exceed MaxIdleTimeSeconds"),
                  std::string::npos)
            << error.what();
    }
}

}  // namespace
}  // namespace Halvex::Cragwight::IdleIncome

/*
 * Checks two rewarded-ad placements end to end with a fake ad whose result a test can set. The
 * instant one must pay into a real inventory and hand the same reward to a recording pop-up. The
 * timed one must double what a real income generator pays, by way of a pipeline that buff and
 * generator share. Time moves only when a test steps the engine and ticks the generator, so
 * payments can be counted second by second. A last test loads the buff's config from JSON.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "game/ads/AdPlacementKinds.h"
#include "game/ads/IncomeBuffAdPlacement.h"
#include "game/ads/InstantIncomeTimedAdPlacement.h"
#include "game/income/IncomeGenerator.h"
#include "inventory/collection/InventoryItemCollection.h"
#include "inventory/items/IStackableInventoryItem.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadException.h"
#include "platform/reactive/Observable.h"
#include "tests/inventory/rewards/FakeRewardsPopUp.h"
#include "tests/platform/engine/EngineTestSupport.h"
#include "tests/services/ad_placements/AdPlacementTestSupport.h"
#include "toolkit/pipelines/ProcessingPipeline.h"

namespace Halvex::Cragwight::AdPlacements {
namespace {

using AdPlacementsTesting::FakeRewardedAd;
using ShowResult = Ads::IRewardedAd::ShowResult;

// The placement is built from the ad, inventory and pop-up, so it has to be declared after them.
// The engine fixture is a base class and therefore exists before any of these members.
struct InstantIncome : ::testing::Test, Platform::Engine::Testing::EngineFixture {
    std::shared_ptr<FakeRewardedAd> ad = std::make_shared<FakeRewardedAd>();
    std::shared_ptr<Halvex::Inventory::InventoryItemCollection> inventory =
        std::make_shared<Halvex::Inventory::InventoryItemCollection>();
    std::shared_ptr<Halvex::Inventory::Testing::FakeRewardsPopUp> popUp =
        std::make_shared<Halvex::Inventory::Testing::FakeRewardsPopUp>();
    InstantIncomeTimedAdPlacement placement{ad, inventory, popUp};

    BigNumber Soft() { return inventory->GetStackableItemAmount<BigNumber>("soft-currency")->Value(); }
};

TEST_F(InstantIncome, AWatchedAdAddsOneThousandSoftCurrencyAndShowsItInTheRewardsPopUp) {
    EXPECT_TRUE(placement.CanBeActivated());
    EXPECT_EQ(placement.ActiveTimeInSeconds(), 60.0f);
    EXPECT_EQ(placement.ShowPriority(), 0);
    int watched = 0;
    auto watch = placement.OnAdWatched()->Subscribe([&] { ++watched; });

    // The task is checked for completion before its result is read, so a watch that waited for the
    // pop-up would fail here instead of blocking.
    Platform::Tasks::Task<bool> watching = placement.Watch();
    ASSERT_TRUE(watching.IsCompletedSuccessfully()) << "nothing waits for the pop-up to close";
    EXPECT_TRUE(watching.GetResult());
    // The inventory started without soft currency and got one reward of 1000, so BigNumber(1, 1)
    // is the same amount as the BigNumber(1000.0f) compared below.
    EXPECT_EQ(Soft(), BigNumber(1, 1));
    EXPECT_EQ(watched, 1);
    ASSERT_EQ(popUp->shows.size(), 1u);
    ASSERT_EQ(popUp->shows[0].size(), 1u);
    // This compares pointers: the pop-up has to receive the placement's own reward item, not an
    // equal copy.
    EXPECT_EQ(popUp->shows[0][0], placement.Reward()->Value()) << "the one reward item";
    EXPECT_FALSE(popUp->Title().has_value());
    // A cast to a reference throws std::bad_cast for an item of another type, so a wrong stack
    // type fails the test before its amount is read.
    const auto& item = dynamic_cast<const Halvex::Inventory::IStackableInventoryItem<BigNumber>&>(*popUp->shows[0][0]);
    EXPECT_EQ(item.Id(), "soft-currency");
    EXPECT_EQ(item.Amount(), BigNumber(1000.0f));

    // The same placement is watched again with a failing ad. Amount, pop-up count and watch count
    // are compared with their values after the first watch, so a failure must leave all three
    // alone.
    ad->result = ShowResult::Failure;
    Platform::Tasks::Task<bool> failed = placement.Watch();
    EXPECT_FALSE(failed.GetResult());
    EXPECT_EQ(Soft(), BigNumber(1, 1));
    EXPECT_EQ(popUp->shows.size(), 1u);
    EXPECT_EQ(watched, 1);
}

// A generator paying 50 a tick, once a second, with "GlobalIncome" as the
// last stage of its income pipeline, as the start-up wires it.
struct IncomeBuff : ::testing::Test, Platform::Engine::Testing::EngineFixture {
    using Pipeline = ProcessingPipelines::ProcessingPipeline<BigNumber>;

    std::shared_ptr<FakeRewardedAd> ad = std::make_shared<FakeRewardedAd>();
    // One ad adds 300 seconds under a cap of 900, so the two ads watched in a row below ask for
    // 600 and stay under the cap.
    std::shared_ptr<IncomeBuffAdPlacementConfig> config = [] {
        auto made = std::make_shared<IncomeBuffAdPlacementConfig>();
        made->AddedTimePerAdInSeconds = 300;
        made->MaxActiveTimeInSeconds = 900;
        made->IncomeMultiplier = 2;
        return made;
    }();
    // Shared by the income stage below and the buff. It starts without processors and passes
    // income through unchanged until the buff acts on it.
    std::shared_ptr<Pipeline> globalIncome = std::make_shared<Pipeline>();
    std::shared_ptr<Pipeline> income = std::make_shared<Pipeline>();
    std::shared_ptr<Pipeline> frequency = std::make_shared<Pipeline>();
    // The shared pipeline runs last because of its maximal order value: (0 + 50) * 2 = 100, where
    // doubling first would give 0 * 2 + 50 = 50. Its update signal is passed along so that the
    // income is worked out anew when the buff starts or ends, without waiting for a tick.
    std::vector<Platform::Reactive::DisposablePtr> stages{
        income->AddProcessor([](BigNumber x) { return x + BigNumber(50.0f); },
                             Platform::Reactive::Empty<Platform::Runtime::Unit>()),
        income->AddProcessor([this](BigNumber x) { return globalIncome->Process(x); }, globalIncome->OnUpdated(),
                             std::numeric_limits<int>::max()),
        frequency->AddProcessor([](BigNumber x) { return x + BigNumber(1.0f); },
                                Platform::Reactive::Empty<Platform::Runtime::Unit>())};
    std::shared_ptr<Halvex::Inventory::InventoryItemCollection> inventory =
        std::make_shared<Halvex::Inventory::InventoryItemCollection>();
    std::shared_ptr<IncomeGenerators::IncomeGenerator> generator =
        std::make_shared<IncomeGenerators::IncomeGenerator>("CiderCart", nullptr, income, frequency, inventory);
    std::vector<BigNumber> payments;
    // Declared after the vector it fills, so the subscription handle is destroyed before the
    // vector.
    Platform::Reactive::DisposablePtr paid =
        generator->OnIncomeTick()->Subscribe([this](const BigNumber& amount) { payments.push_back(amount); });
    IncomeBuffAdPlacement buff{ad, config, globalIncome};

    // Seconds of frames, the generator ticked in each as the tick loop would.
    void Seconds(int count) {
        for (int second = 0; second < count; ++second) {
            // The engine steps first, so a buff that runs out in this frame is already gone when
            // the generator pays.
            engine.Step(1);
            generator->Tick(1);
        }
    }
};

TEST_F(IncomeBuff, EveryPaymentDoublesWhileTheBuffRunsAndIsPlainAgainAfterIt) {
    Seconds(2);
    EXPECT_EQ(payments, (std::vector<BigNumber>{BigNumber(50.0f), BigNumber(50.0f)}));

    Platform::Tasks::Task<bool> watched = buff.WatchAd();
    ASSERT_TRUE(watched.GetResult());
    EXPECT_TRUE(buff.IsActive()->Value());
    // Read before any further tick, so the new income must have come through the update signal.
    EXPECT_EQ(generator->IncomePerTick()->Value(), BigNumber(100.0f)) << "the next payment";
    payments.clear();
    // One second short of the buff's 300, so all 299 payments are doubled and the buff is still
    // active.
    Seconds(299);
    EXPECT_EQ(payments, std::vector<BigNumber>(299, BigNumber(100.0f)));
    EXPECT_TRUE(buff.IsActive()->Value());

    payments.clear();
    // The first of these three frames is the 300th second. It already pays 50, which is why all
    // three payments are plain.
    Seconds(3);
    EXPECT_FALSE(buff.IsActive()->Value());
    EXPECT_EQ(payments, (std::vector<BigNumber>{BigNumber(50.0f), BigNumber(50.0f), BigNumber(50.0f)}))
        << "the buff ended at the 300th second, before that frame's payment";

    // Two ads in a row extend one buff: the multiplier applies once.
    Platform::Tasks::Task<bool> again = buff.WatchAd();
    ASSERT_TRUE(again.GetResult());
    Platform::Tasks::Task<bool> more = buff.WatchAd();
    ASSERT_TRUE(more.GetResult());
    // Applying the multiplier once per ad would give 50 * 2 * 2 = 200 here.
    EXPECT_EQ(generator->IncomePerTick()->Value(), BigNumber(100.0f));
}

TEST(IncomeBuffAdPlacementConfigTest, IsTheBuffsTimesAndARequiredMultiplier) {
    Platform::Assets::AssetDatabase database;
    // The kind has to be registered before loading, since the JSON names its type by that string.
    RegisterGameAdPlacementKinds(database.Kinds());
    database.LoadFromString("IncomeBuff.json", R"({"kind": "IncomeBuffAdPlacementConfig",
        "AddedTimePerAdInSeconds": 300, "MaxActiveTimeInSeconds": 900, "IncomeMultiplier": 2})");
    const auto config = database.Get<IncomeBuffAdPlacementConfig>("IncomeBuff");
    EXPECT_EQ(config->AddedTimePerAdInSeconds, 300);
    EXPECT_EQ(config->MaxActiveTimeInSeconds, 900);
    EXPECT_EQ(config->IncomeMultiplier, 2);
    // The same JSON without the multiplier must fail while loading, not yield a config with some
    // default multiplier.
    EXPECT_THROW(database.LoadFromString("NoMultiplier.json", R"({"kind": "IncomeBuffAdPlacementConfig",
        "AddedTimePerAdInSeconds": 300, "MaxActiveTimeInSeconds": 900})"),
                 Platform::Assets::AssetLoadException);
}

}  // namespace
}  // namespace Halvex::Cragwight::AdPlacements

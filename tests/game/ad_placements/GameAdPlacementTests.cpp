/*
 * Plays rewarded ads through a fake and checks what two placements give the player in return. One
 * pays a fixed amount into the inventory and shows it in the rewards pop-up. The other puts a
 * multiplier into a shared income pipeline for a limited stretch of engine time. Both fixtures
 * build the collaborators first and hand them to the placement, so the tests can watch the effect
 * from the inventory, the pop-up or the pipeline.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/ad_placements/IncomeBuffAdPlacement.h"
#include "game/ad_placements/InstantIncomeTimedAdPlacement.h"
#include "inventory/collection/InventoryItemCollection.h"
#include "inventory/items/IStackableInventoryItem.h"
#include "tests/inventory/rewards/FakeRewardsPopUp.h"
#include "tests/platform/engine/EngineTestSupport.h"
#include "tests/services/ad_placements/AdPlacementTestSupport.h"
#include "toolkit/pipelines/ProcessingPipeline.h"

namespace Halvex::Cragwight::AdPlacements {
namespace {

using AdPlacementsTesting::FakeRewardedAd;
using ShowResult = Ads::IRewardedAd::ShowResult;

struct InstantIncome : ::testing::Test, Platform::Engine::Testing::EngineFixture {
    std::shared_ptr<FakeRewardedAd> ad = std::make_shared<FakeRewardedAd>();
    std::shared_ptr<Halvex::Inventory::InventoryItemCollection> inventory =
        std::make_shared<Halvex::Inventory::InventoryItemCollection>();
    std::shared_ptr<Halvex::Inventory::Testing::FakeRewardsPopUp> popUp =
        std::make_shared<Halvex::Inventory::Testing::FakeRewardsPopUp>();
    // Declared last because it is built from the three members above, which must be initialized
    // before it.
    InstantIncomeTimedAdPlacement placement{ad, inventory, popUp};

    BigNumber Soft() { return inventory->GetStackableItemAmount<BigNumber>("soft-currency")->Value(); }
};

TEST_F(InstantIncome, AWatchedAdAddsOneThousandSoftCurrencyAndShowsItInTheRewardsPopUp) {
    EXPECT_TRUE(placement.CanBeActivated());
    EXPECT_EQ(placement.ActiveTimeInSeconds(), 60.0f);
    EXPECT_EQ(placement.ShowPriority(), 0);
    int watched = 0;
    auto watch = placement.OnAdWatched()->Subscribe([&] { ++watched; });

    Platform::Tasks::Task<bool> watching = placement.Watch();
    ASSERT_TRUE(watching.IsCompletedSuccessfully()) << "nothing waits for the pop-up to close";
    EXPECT_TRUE(watching.GetResult());
    // The inventory started empty, so the balance is the reward alone. BigNumber(1, 1) is one
    // thousand, the same amount the reward item states below.
    EXPECT_EQ(Soft(), BigNumber(1, 1));
    EXPECT_EQ(watched, 1);
    ASSERT_EQ(popUp->shows.size(), 1u);
    ASSERT_EQ(popUp->shows[0].size(), 1u);
    // Compares pointers: the pop-up is handed the very item the placement announces as its reward,
    // not an equal copy.
    EXPECT_EQ(popUp->shows[0][0], placement.Reward()->Value()) << "the one reward item";
    EXPECT_FALSE(popUp->Title().has_value());
    // A cast to a reference throws when the type does not match, so an item that cannot be stacked
    // fails the test here.
    const auto& item = dynamic_cast<const Halvex::Inventory::IStackableInventoryItem<BigNumber>&>(*popUp->shows[0][0]);
    EXPECT_EQ(item.Id(), "soft-currency");
    EXPECT_EQ(item.Amount(), BigNumber(1000.0f));

    // The same placement is used again after a success, so the checks below compare with the
    // earlier values: balance, pop-up count and watch count must all stay as they were.
    ad->result = ShowResult::Failure;
    Platform::Tasks::Task<bool> failed = placement.Watch();
    EXPECT_FALSE(failed.GetResult());
    EXPECT_EQ(Soft(), BigNumber(1, 1));
    EXPECT_EQ(popUp->shows.size(), 1u);
    EXPECT_EQ(watched, 1);
}

// A generator's payment passes through "GlobalIncome" last; here the payment
// is the pipeline applied to the generator's 50 a tick.
struct IncomeBuff : ::testing::Test, Platform::Engine::Testing::EngineFixture {
    std::shared_ptr<FakeRewardedAd> ad = std::make_shared<FakeRewardedAd>();
    std::shared_ptr<IncomeBuffAdPlacementConfig> config = [] {
        auto made = std::make_shared<IncomeBuffAdPlacementConfig>();
        made->AddedTimePerAdInSeconds = 300;
        made->MaxActiveTimeInSeconds = 900;
        made->IncomeMultiplier = 2;
        return made;
    }();
    std::shared_ptr<ProcessingPipelines::ProcessingPipeline<BigNumber>> globalIncome =
        std::make_shared<ProcessingPipelines::ProcessingPipeline<BigNumber>>();
    IncomeBuffAdPlacement buff{ad, config, globalIncome};

    // Runs the pipeline anew on each call, so the result reflects whatever the buff has in it at
    // that moment.
    BigNumber Payment() { return globalIncome->Process(BigNumber(50.0f)); }
};

TEST_F(IncomeBuff, TheMultiplierHoldsWhileTheBuffRunsAndGoesWhenItEnds) {
    EXPECT_EQ(Payment(), BigNumber(50.0f));
    int updates = 0;
    auto watch = globalIncome->OnUpdated()->Subscribe([&] { ++updates; });
    Platform::Tasks::Task<bool> watched = buff.WatchAd();
    ASSERT_TRUE(watched.GetResult());
    EXPECT_TRUE(buff.IsActive()->Value());
    EXPECT_EQ(Payment(), BigNumber(100.0f));
    EXPECT_EQ(updates, 1) << "the payment's readers hear of the change";

    // One ad grants 300 seconds. After 299 steps the doubled payment still holds, and the next
    // step ends it, which pins the end to the exact second.
    for (int second = 0; second < 299; ++second) engine.Step(1);
    EXPECT_EQ(Payment(), BigNumber(100.0f));
    engine.Step(1);
    EXPECT_FALSE(buff.IsActive()->Value());
    EXPECT_EQ(Payment(), BigNumber(50.0f));
    // One update came from the start of the buff and one from its end; the seconds in between
    // raised none.
    EXPECT_EQ(updates, 2);

    // A second buff multiplies once, not twice.
    Platform::Tasks::Task<bool> again = buff.WatchAd();
    ASSERT_TRUE(again.GetResult());
    Platform::Tasks::Task<bool> more = buff.WatchAd();
    ASSERT_TRUE(more.GetResult());
    // The second ad was watched while the buff was still running. The payment is 50 * 2 = 100,
    // where a stacked multiplier would give 200.
    EXPECT_EQ(Payment(), BigNumber(100.0f));
}

}  // namespace
}  // namespace Halvex::Cragwight::AdPlacements

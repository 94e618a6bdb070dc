/*
 * Checks what purchase rewards put into an inventory, under which reason, and when the task they
 * return completes. The fixture subscribes to the collection's add events and logs them as item
 * id, slash, reason, so a test can compare three views of a grant: the amount held, the log and
 * what OnRewardGranted reported. The currency and item rewards are expected to have finished by
 * the time GrantReward returns, which is why results are read on the next line without waiting.
 * The composite test is the one that holds a task open, through a reward whose completion source
 * the test controls.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "inventory/collection/InventoryItemCollection.h"
#include "inventory/shop/rewards/CompositePurchaseReward.h"
#include "inventory/shop/rewards/CurrencyPurchaseReward.h"
#include "inventory/shop/rewards/FirstPurchaseIntPurchaseReward.h"
#include "inventory/shop/rewards/SimpleInventoryItemPurchaseReward.h"
#include "platform/engine/Engine.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/runtime/Exceptions.h"
#include "platform/tasks/TaskCompletionSource.h"

namespace {

using namespace Halvex::Shop;
using Halvex::Inventory::InventoryItemCollection;
using Halvex::Inventory::InventoryItemEvent;
using Platform::Reactive::ReactiveProperty;

class Rewards : public ::testing::Test {
protected:
    Rewards() {
        // The callback captures this and writes to adds, so the destructor disposes the
        // subscription while the members still exist. An add without a reason is logged as
        // "<null>" and so still shows up in a comparison.
        subscription = inventory->ObserveAdd()->Subscribe([this](const InventoryItemEvent& change) {
            adds.push_back(change.Item->Id() + "/" + change.Reason.value_or("<null>"));
        });
    }
    ~Rewards() override { subscription->Dispose(); }

    std::int32_t Held(const std::string& id) { return inventory->GetStackableItemAmount<std::int32_t>(id)->Value(); }

    // Declared first, so it is constructed before the inventory and the subscription and destroyed
    // after them.
    Platform::Engine::Engine engine{Platform::Engine::EngineSettings{.LogToStandardError = false}};
    std::shared_ptr<InventoryItemCollection> inventory = std::make_shared<InventoryItemCollection>();
    std::vector<std::string> adds;
    Platform::Reactive::DisposablePtr subscription;
};

TEST_F(Rewards, CurrencyRewardAddsWithItsIdAsFaucetAndReportsTheAmount) {
    IntCurrencyPurchaseReward reward(inventory, "hard-currency", 100, "offer-a-reward");
    std::vector<std::int32_t> granted;
    auto handler = reward.OnRewardGranted.Add([&](std::int32_t amount) { granted.push_back(amount); });
    EXPECT_TRUE(reward.GrantReward().IsCompletedSuccessfully());
    EXPECT_EQ(Held("hard-currency"), 100);
    EXPECT_EQ(adds, (std::vector<std::string>{"hard-currency/offer-a-reward"}));
    EXPECT_EQ(granted, (std::vector<std::int32_t>{100}));

    // A reactive amount grants what it holds at the moment of granting.
    auto amount = std::make_shared<ReactiveProperty<float>>(10.0f);
    CurrencyPurchaseReward<float> live(inventory, "gems", amount, "live");
    amount->SetValue(20.0f);
    live.GrantReward().Forget();
    EXPECT_EQ(inventory->GetStackableItem<float>("gems")->Amount(), 20.0f);
}

TEST_F(Rewards, FirstPurchaseBonusIsPaidExactlyOncePerTrueFlag) {
    auto bonusActive = std::make_shared<ReactiveProperty<bool>>(true);
    FirstPurchaseIntPurchaseReward reward(inventory, "hard-currency", 100, "first", bonusActive, 50);
    std::vector<std::int32_t> granted;
    auto handler = reward.OnRewardGranted.Add([&](std::int32_t amount) { granted.push_back(amount); });
    // Initialize makes the reward take the active flag into account: Amount becomes 100 + 50 =
    // 150. The next test shows what a grant pays without this call.
    reward.Initialize();
    EXPECT_EQ(reward.Amount()->Value(), 150);

    reward.GrantReward().Forget();
    EXPECT_EQ(Held("hard-currency"), 150);
    // The grant itself clears the shared flag, which drops Amount back to 100. The second grant
    // therefore adds 100 to the 150 already held, giving 250.
    EXPECT_FALSE(bonusActive->Value());
    EXPECT_EQ(reward.Amount()->Value(), 100);
    reward.GrantReward().Forget();
    EXPECT_EQ(Held("hard-currency"), 250);

    // The owner opens the bonus again; a new bonus amount counts from then.
    reward.FirstPurchaseBonusAmount = 7;
    // Changing the bonus while the flag is false leaves Amount at the base. It is counted once the
    // flag turns true: 100 + 7 = 107.
    EXPECT_EQ(reward.Amount()->Value(), 100);
    bonusActive->SetValue(true);
    EXPECT_EQ(reward.Amount()->Value(), 107);
    reward.GrantReward().Forget();
    EXPECT_EQ(granted, (std::vector<std::int32_t>{150, 100, 107}));
    // Three grants make three add events, so the bonus travels in the same add as the base amount
    // and not in a second one.
    EXPECT_EQ(adds, (std::vector<std::string>(3, "hard-currency/first")));
    // After disposal, raising the flag no longer moves Amount off the base 100: the reward has
    // stopped following it.
    reward.Dispose();
    bonusActive->SetValue(true);
    EXPECT_EQ(reward.Amount()->Value(), 100);
}

TEST_F(Rewards, FirstPurchaseGrantedBeforeInitializeLosesTheBonus) {
    auto bonusActive = std::make_shared<ReactiveProperty<bool>>(true);
    FirstPurchaseIntPurchaseReward reward(inventory, "hard-currency", 100, "first", bonusActive, 50);
    // Without Initialize the grant pays the base 100 and still clears the flag, so the bonus of 50
    // is used up without being paid.
    reward.GrantReward().Forget();
    EXPECT_EQ(Held("hard-currency"), 100);
    EXPECT_FALSE(bonusActive->Value());

    auto off = std::make_shared<ReactiveProperty<bool>>(false);
    // With the flag false from the start, Initialize adds no bonus, and two grants give 2 * 100 =
    // 200.
    FirstPurchaseIntPurchaseReward plain(inventory, "currency-1", 100, "plain", off, 50);
    plain.Initialize();
    plain.GrantReward().Forget();
    plain.GrantReward().Forget();
    EXPECT_EQ(Held("currency-1"), 200);
}

TEST_F(Rewards, UniqueItemTwiceFailsWithoutAnnouncement) {
    SimpleInventoryItemPurchaseReward reward(inventory, "golden-pick", "pick-reward");
    int granted = 0;
    auto handler = reward.OnRewardGranted.Add([&] { ++granted; });
    reward.GrantReward().Forget();
    EXPECT_TRUE(inventory->Contains(std::string_view("golden-pick")));
    // The second grant tries to add a unique item that is already held, and the exception surfaces
    // within this statement. The counter and the log both stay at one entry, so a failed add
    // raises neither event.
    EXPECT_THROW(reward.GrantReward().Forget(), Platform::Runtime::ArgumentException);
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(adds, (std::vector<std::string>{"golden-pick/pick-reward"}));
}

// A reward that completes only when the test says so.
class LateReward final : public IPurchaseReward {
public:
    Platform::Tasks::Task<void> GrantReward() override {
        ++grants;
        return source.Task();
    }
    // One source backs the task of each grant, so completing it completes them together; grants
    // counts the calls separately.
    Platform::Tasks::TaskCompletionSource<void> source;
    int grants = 0;
};

TEST_F(Rewards, CompositeStartsAllThenCompletesWithTheLast) {
    auto first = std::make_shared<IntCurrencyPurchaseReward>(inventory, "currency-1", 5, "a");
    auto late = std::make_shared<LateReward>();
    auto second = std::make_shared<IntCurrencyPurchaseReward>(inventory, "currency-2", 7, "b");
    CompositePurchaseReward composite{first, late, second};
    Platform::Tasks::Task<void> grant = composite.GrantReward();
    // The pending reward sits between the two currency rewards, yet "b" is already logged. The
    // composite starts its children without waiting for the one before.
    EXPECT_EQ(adds, (std::vector<std::string>{"currency-1/a", "currency-2/b"}));
    EXPECT_EQ(late->grants, 1);
    EXPECT_FALSE(grant.IsCompleted());
    // Completing the last open child completes the composite within this call, so the next line
    // can check it at once.
    late->source.SetResult();
    EXPECT_TRUE(grant.IsCompletedSuccessfully());

    // Remove reports whether the reward was present, hence false the second time. With the pending
    // reward gone, another grant completes immediately and currency-1 reaches 5 + 5 = 10.
    EXPECT_TRUE(composite.Remove(late));
    EXPECT_FALSE(composite.Remove(late));
    EXPECT_TRUE(composite.GrantReward().IsCompletedSuccessfully());
    EXPECT_EQ(Held("currency-1"), 10);
    // A composite without children has nothing to wait for and counts as completed successfully.
    EXPECT_TRUE(CompositePurchaseReward().GrantReward().IsCompletedSuccessfully());
}

}  // namespace

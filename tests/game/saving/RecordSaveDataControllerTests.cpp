/*
 * Checks how inventory, session, ad and upgrade values are copied into their save records, and how
 * often the controllers signal a change. The tests set values in a collection or a fake, then
 * compare the record and the number of signals. Initialize gives one signal however much it
 * copies, later changes signal as they happen, and Dispose ends both copying and signalling. The
 * upgrades controller differs in that it copies from its construction on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/saving/InventorySaveDataController.h"
#include "game/saving/LevelUpgradesSaveDataController.h"
#include "game/saving/MetaSaveDataController.h"
#include "inventory/collection/InventoryItemCollection.h"
#include "inventory/items/SerializableSimpleInventoryItem.h"
#include "inventory/items/SimpleInventoryItem.h"
#include "inventory/items/StackableInventoryItem.h"
#include "platform/reactive/ReactiveProperty.h"
#include "toolkit/big_numbers/PackedBigNumber.h"

namespace Halvex::Cragwight::Saving::Testing {
namespace {

using ::Halvex::Inventory::InventoryItemCollection;
using ::Halvex::Inventory::InventoryItemPtr;
using ::Halvex::Inventory::StackableInventoryItem;
using Platform::Runtime::DateTimeOffset;

// Counts the change signals of a controller.
struct Signals {
    int count = 0;
    Platform::Reactive::DisposablePtr watch;
    explicit Signals(const ::Halvex::Saving::ISaveDataController& controller)
        : watch(controller.OnSaveDataChangedAsObservable()->Subscribe([this] { ++count; })) {}
};

struct InventoryRecord : ::testing::Test {
    std::shared_ptr<InventoryItemCollection> inventory = std::make_shared<InventoryItemCollection>();
    std::shared_ptr<Inventory::InventorySaveData> record = std::make_shared<Inventory::InventorySaveData>();
    std::shared_ptr<Inventory::InventorySaveDataController> controller =
        std::make_shared<Inventory::InventorySaveDataController>(record, inventory);
    // Built last, over the finished controller, and before a test can call Initialize, so that the
    // first signal is counted too.
    Signals signals{*controller};

    void Add(const InventoryItemPtr& item) { inventory->Add(item, std::nullopt); }
    // At expects the entry to exist, so call this after the stack has been stored.
    BigNumbers::PackedBigNumber Soft() const { return record->BigNumberStackableItemAmounts.At("soft-currency"); }
};

TEST_F(InventoryRecord, HeldStacksAreStoredAtInitializationWithOneSignalAndEveryNewAmountAfter) {
    Add(StackableInventoryItem<BigNumber>::Make("soft-currency", BigNumber(1500.0f)));
    Add(StackableInventoryItem<std::int32_t>::Make("currency-1", 60));
    Add(StackableInventoryItem<float>::Make("fuel", 1.5f));
    controller->Initialize();
    // Three stacks were waiting, but storing them at initialization counts as one change.
    EXPECT_EQ(signals.count, 1);
    // A packed number is a mantissa and a power of a thousand: 1500 is 1.5 with exponent 1, and
    // after 500 more, 2000 is 2 with exponent 1.
    EXPECT_EQ(Soft(), BigNumbers::PackedBigNumber(1.5f, 1));
    EXPECT_EQ(record->IntStackableItemAmounts.At("currency-1"), 60);
    EXPECT_TRUE(record->SimpleInventoryItemIds.empty());
    EXPECT_EQ(record->IntStackableItemAmounts.Count() + record->BigNumberStackableItemAmounts.Count(), 2u)
        << "float stacks are not saved";

    Add(StackableInventoryItem<BigNumber>::Make("soft-currency", BigNumber(500.0f)));
    EXPECT_EQ(Soft(), BigNumbers::PackedBigNumber(2, 1));
    EXPECT_EQ(signals.count, 2);
    // Spent to nothing: the entry stays, at 0.
    inventory->Remove(StackableInventoryItem<std::int32_t>::Make("currency-1", 60), std::nullopt);
    EXPECT_EQ(record->IntStackableItemAmounts.At("currency-1"), 0);
    EXPECT_EQ(signals.count, 4) << "the new amount and the removal";
    Add(StackableInventoryItem<float>::Make("fuel", 1.0f));
    // A change to a stack that is not saved gives no signal either.
    EXPECT_EQ(signals.count, 4);
}

TEST_F(InventoryRecord, ANewStackIdIsWatchedFromItsFirstAdd) {
    // The inventory is empty here, yet initialization signals once, so the first add brings the
    // count to 2.
    controller->Initialize();
    Add(StackableInventoryItem<std::int32_t>::Make("hard-currency", 3));
    EXPECT_EQ(record->IntStackableItemAmounts.At("hard-currency"), 3);
    EXPECT_EQ(signals.count, 2);
    // Had the first add left two watches on the stack, this one would signal twice and the count
    // would be 4.
    Add(StackableInventoryItem<std::int32_t>::Make("hard-currency", 4));
    EXPECT_EQ(record->IntStackableItemAmounts.At("hard-currency"), 7);
    EXPECT_EQ(signals.count, 3) << "one signal per new amount, not a second watch";
}

TEST_F(InventoryRecord, UniqueItemsAppendTheirIdsAndOnlyTheLibrarysOwnKindLeavesOnRemoval) {
    record->SimpleInventoryItemIds = {"hat"};  // written by an earlier run, never read back
    controller->Initialize();
    const InventoryItemPtr hat = std::make_shared<::Halvex::Inventory::SimpleInventoryItem>("hat");
    const InventoryItemPtr boots = std::make_shared<::Halvex::Inventory::SerializableSimpleInventoryItem>("boots");
    Add(hat);
    Add(boots);
    // Ids are appended without a check for duplicates, so the hat from the earlier run and the new
    // one both stay in the list.
    EXPECT_EQ(record->SimpleInventoryItemIds, (std::vector<std::string>{"hat", "hat", "boots"}));
    inventory->Remove(hat, std::nullopt);
    inventory->Remove(boots, std::nullopt);
    // Removing the hat takes out one of its two entries. The id of the boots stays although the
    // item has left the inventory, because its class is the other kind.
    EXPECT_EQ(record->SimpleInventoryItemIds, (std::vector<std::string>{"hat", "boots"}));
    // One for initialization, two for the adds and two for the removals: taking out the boots
    // signals even though the record stays the same.
    EXPECT_EQ(signals.count, 5);
}

TEST_F(InventoryRecord, AfterDisposeNothingIsWatchedOrSignalled) {
    Add(StackableInventoryItem<std::int32_t>::Make("currency-1", 5));
    controller->Initialize();
    controller->Dispose();
    EXPECT_EQ(signals.count, 1);
    Add(StackableInventoryItem<std::int32_t>::Make("currency-1", 5));
    // The inventory now holds 10, while the record keeps the 5 from before Dispose.
    EXPECT_EQ(record->IntStackableItemAmounts.At("currency-1"), 5) << "no longer watched after Dispose";
    EXPECT_EQ(signals.count, 1);
}

// Hands out its own properties, so a test can push a new session by setting count and start
// directly.
class FakeSessions final : public SessionManagement::ISessionProvider {
public:
    std::shared_ptr<Platform::Reactive::IReadOnlyReactiveProperty<int>> SessionCount() const override { return count; }
    std::shared_ptr<Platform::Reactive::IReadOnlyReactiveProperty<DateTimeOffset>> SessionStartTimestamp()
        const override {
        return start;
    }
    bool IsFirstSessionOfTheDay() const override { return false; }

    std::shared_ptr<Platform::Reactive::ReactiveProperty<int>> count =
        std::make_shared<Platform::Reactive::ReactiveProperty<int>>(3);
    std::shared_ptr<Platform::Reactive::ReactiveProperty<DateTimeOffset>> start =
        std::make_shared<Platform::Reactive::ReactiveProperty<DateTimeOffset>>(
            DateTimeOffset::Parse("2024-05-10T09:00:00Z"));
};

TEST(MetaRecord, SessionsAndAdsWatchedReachTheRecordFromTheSavedTotalOn) {
    auto record = std::make_shared<MetaSaveData>();
    record->TotalAdsWatchedCount = 5;
    // The counter starts at the saved total, as the start-up builds it.
    auto adsWatched = std::make_shared<Platform::Reactive::ReactiveProperty<int>>(record->TotalAdsWatchedCount);
    auto sessions = std::make_shared<FakeSessions>();
    MetaSaveDataController controller(record, adsWatched, sessions);
    Signals signals(controller);
    controller.Initialize();
    // Session count, start time and ads are copied together with a single signal.
    EXPECT_EQ(signals.count, 1);
    EXPECT_EQ(record->SessionCount, 3);
    EXPECT_EQ(record->LastSessionTimestamp, DateTimeOffset::Parse("2024-05-10T09:00:00Z"));
    EXPECT_EQ(record->TotalAdsWatchedCount, 5);

    adsWatched->SetValue(6);
    EXPECT_EQ(record->TotalAdsWatchedCount, 6);
    sessions->count->SetValue(4);
    sessions->start->SetValue(DateTimeOffset::Parse("2024-05-10T11:00:00Z"));
    EXPECT_EQ(record->SessionCount, 4);
    EXPECT_EQ(record->LastSessionTimestamp, DateTimeOffset::Parse("2024-05-10T11:00:00Z"));
    // One from initialization and one for each of the three values set since; count and start
    // signal separately although they describe the same session.
    EXPECT_EQ(signals.count, 4);

    controller.Dispose();
    adsWatched->SetValue(7);
    EXPECT_EQ(record->TotalAdsWatchedCount, 6);
    EXPECT_EQ(signals.count, 4);
}

class FakeUpgrade final : public LevelUpgrades::ILevelUpgrade {
public:
    // Inside the initializers, id and level mean the parameters, which hide the members of the
    // same name.
    explicit FakeUpgrade(std::string id, int level)
        : id(std::move(id)), level(std::make_shared<Platform::Reactive::ReactiveProperty<std::int32_t>>(level)) {}
    const std::string& Id() const override { return id; }
    Platform::Reactive::ReadOnlyReactivePropertyPtr<std::int32_t> CurrentLevel() const override { return level; }
    // Gives the current level as the maximum as well, and TryUpgrade does not look at it, so an
    // upgrade here succeeds without limit or cost.
    Platform::Reactive::ReadOnlyReactivePropertyPtr<std::int32_t> MaxLevel() const override { return level; }
    std::span<const InventoryItemPtr> GetCostForLevel(std::int32_t) const override { return {}; }
    bool TryUpgrade() override {
        level->SetValue(level->Value() + 1);
        return true;
    }
    void Reset() override { level->SetValue(0); }

    std::string id;
    std::shared_ptr<Platform::Reactive::ReactiveProperty<std::int32_t>> level;
};

TEST(LevelUpgradesRecord, LevelsReachTheRecordFromConstructionButSignalsWaitForInitialization) {
    auto record = std::make_shared<LevelUpgrades::LevelUpgradesSaveData>();
    auto cart = std::make_shared<FakeUpgrade>("CiderCart", 3);
    auto miners = std::make_shared<FakeUpgrade>("MinerSpeed", 0);
    // The levels are copied during construction, so the record is already filled before the first
    // signal can be counted.
    LevelUpgrades::LevelUpgradesSaveDataController controller(record, {cart, miners});
    Signals signals(controller);
    EXPECT_EQ(record->LevelsPerId.At("CiderCart"), 3);
    EXPECT_EQ(record->LevelsPerId.At("MinerSpeed"), 0);
    // Moves the level from 3 to 4; the record follows, but the save controller would not hear of
    // it yet.
    cart->TryUpgrade();
    EXPECT_EQ(record->LevelsPerId.At("CiderCart"), 4);
    EXPECT_EQ(signals.count, 0) << "never initialized: copied, not signalled";

    controller.Initialize();
    // The upgrade made before initialization is covered by this one signal.
    EXPECT_EQ(signals.count, 1);
    miners->TryUpgrade();
    EXPECT_EQ(record->LevelsPerId.At("MinerSpeed"), 1);
    EXPECT_EQ(signals.count, 2);

    controller.Dispose();
    // Sets the upgrade to 0, while the record keeps the 4 it held at Dispose.
    cart->Reset();
    EXPECT_EQ(record->LevelsPerId.At("CiderCart"), 4);
    EXPECT_EQ(signals.count, 2);
}

}  // namespace
}  // namespace Halvex::Cragwight::Saving::Testing

/*
 * Checks that currency changes in an inventory turn into analytics events with the right name,
 * amount and source. A change runs from the inventory to the listener, through the composite
 * service and into a recording back-end, whose event strings the tests compare whole. The
 * inventory is filled before the listener is initialised, and the tests rely on that: an id that
 * is observed but first held later sends nothing.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "inventory/analytics/InventoryItemCollectionAnalyticsListener.h"
#include "inventory/collection/InventoryItemCollection.h"
#include "inventory/items/StackableInventoryItem.h"
#include "services/analytics/CompositeAnalyticsService.h"
#include "tests/services/analytics/RecordingAnalyticsService.h"

namespace {

using namespace Halvex::Inventory;
using Halvex::BigNumber;
using Halvex::Analytics::CompositeAnalyticsService;
using Halvex::Analytics::Testing::RecordingAnalyticsService;

// The listener over a real inventory, sending through the composite service
// (which refuses "-" and " " in names) to a recording back-end.
class CurrencyAnalytics : public ::testing::Test {
protected:
    CurrencyAnalytics() {
        // One stack of each amount type plus a second int stack, so float, int and BigNumber
        // handling can be told apart.
        const InventoryItemPtr items[] = {
            StackableInventoryItem<std::int32_t>::Make("currency-1", 2),
            StackableInventoryItem<float>::Make("fuel cells", 1.5f),
            StackableInventoryItem<BigNumber>::Make("soft-currency", BigNumber(10)),
            StackableInventoryItem<std::int32_t>::Make("hard-currency", 3),
        };
        inventory = std::make_shared<InventoryItemCollection>(items);
        // The id set also names "later", which the inventory does not hold yet. backEnd has a
        // default initialiser and is ready by now, whereas inventory must be assigned before this
        // line uses it.
        listener = std::make_shared<InventoryItemCollectionAnalyticsListener>(
            inventory,
            std::make_shared<CompositeAnalyticsService>(
                std::vector<std::shared_ptr<Halvex::Analytics::IAnalyticsService>>{backEnd}),
            std::unordered_set<std::string>{"currency-1", "fuel cells", "soft-currency", "hard-currency", "later"});
        listener->Initialize();
    }

    std::shared_ptr<RecordingAnalyticsService> backEnd = std::make_shared<RecordingAnalyticsService>();
    std::shared_ptr<InventoryItemCollection> inventory;
    std::shared_ptr<InventoryItemCollectionAnalyticsListener> listener;
};

TEST_F(CurrencyAnalytics, EachStackChangeIsOneEventWithItsSizeAndReason) {
    // Amounts are the change, not the total: 2 + 5 leaves 7 but the event says 5. Ints are
    // reported as floats, and an absent reason becomes an empty source.
    inventory->Add<std::int32_t>("currency-1", 5, std::nullopt);
    inventory->Remove(StackableInventoryItem<std::int32_t>::Make("currency-1", 3), "x");
    inventory->Add<float>("fuel cells", 0.25f, "mine");
    // 1.5 + 0.25 is exactly 1.75 in binary, so this removal empties the stack with no rounding
    // remainder.
    inventory->Remove(StackableInventoryItem<float>::Make("fuel cells", 1.75f), "engine");
    EXPECT_EQ(backEnd->events, (std::vector<std::string>{
                                   "currency_1_added {amount=(float)5, source=}",
                                   "currency_1_removed {amount=(float)3, source=x}",
                                   "fuel_cells_added {amount=(float)0.25, source=mine}",
                                   "fuel_cells_removed {amount=(float)1.75, source=engine}",
                               }));
}

TEST_F(CurrencyAnalytics, NothingForUnchangedAmountsBigNumbersLateIdsOrAfterDispose) {
    inventory->Add<std::int32_t>("currency-1", 0, "zero");
    inventory->Remove(StackableInventoryItem<std::int32_t>::Make("currency-1", 0), "zero");
    // Only 2 are held, so removing 99 is refused and there is no change to report.
    inventory->Remove(StackableInventoryItem<std::int32_t>::Make("currency-1", 99), "refused");
    // This id is in the observed set, yet a BigNumber stack sends nothing.
    inventory->Add<BigNumber>("soft-currency", BigNumber(5), "income");
    inventory->Add<std::int32_t>("later", 4, "late");
    EXPECT_TRUE(backEnd->events.empty());

    listener->Dispose();
    inventory->Add<std::int32_t>("currency-1", 1, "after");
    EXPECT_TRUE(backEnd->events.empty());
}

TEST_F(CurrencyAnalytics, ClearReportsEveryObservedStackThatHeldSomething) {
    // Each event carries the whole amount held, 1.5, 2 and 3, with the float stack first.
    inventory->Clear();
    EXPECT_EQ(backEnd->events, (std::vector<std::string>{
                                   "fuel_cells_removed {amount=(float)1.5, source=}",
                                   "currency_1_removed {amount=(float)2, source=}",
                                   "hard_currency_removed {amount=(float)3, source=}",
                               }));
    // The reported stacks are at zero now, so a second Clear adds no event.
    inventory->Clear();
    EXPECT_EQ(backEnd->events.size(), 3u);
}

// Whoever made the live amount first, the change is measured against the
// amount after it.
TEST_F(CurrencyAnalytics, ALiveAmountMadeAfterTheListenerDoesNotShiftTheFigures) {
    // 3 + 10 + 1 gives the live total 14, while the events keep the separate steps 10 and 1.
    auto amount = inventory->GetStackableItemAmount<std::int32_t>("hard-currency");
    inventory->Add<std::int32_t>("hard-currency", 10, "gift");
    inventory->Add<std::int32_t>("hard-currency", 1, "gift");
    EXPECT_EQ(amount->Value(), 14);
    EXPECT_EQ(backEnd->events, (std::vector<std::string>{"hard_currency_added {amount=(float)10, source=gift}",
                                                         "hard_currency_added {amount=(float)1, source=gift}"}));
}

}  // namespace

/*
 * Checks how an inventory stores, counts, pays out and publishes its items. Tests build one from
 * int, float, BigNumber and unique items, act on it, and compare two text views: the items in
 * enumeration order and a journal of add and remove events. The journal subscribes right after
 * construction, so initial items leave no entry and it hears each event ahead of handlers a test
 * adds later. Subscription order is itself under test, since it decides which amounts a handler
 * sees. The last test binds an inventory to a reactive asset loaded from JSON.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "inventory/collection/InventoryCollectionKinds.h"
#include "inventory/collection/InventoryItemCollection.h"
#include "inventory/collection/InventoryItemCollectionExtensions.h"
#include "inventory/collection/InventoryItemCollectionReactiveAsset.h"
#include "inventory/items/SerializableInventoryItemCollection.h"
#include "inventory/items/SimpleInventoryItem.h"
#include "inventory/items/StackableInventoryItem.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::Inventory {
namespace {

using Platform::Reactive::DisposablePtr;

InventoryItemPtr Int(const std::string& id, std::int32_t amount) {
    return StackableInventoryItem<std::int32_t>::Make(id, amount);
}
InventoryItemPtr Float(const std::string& id, float amount) {
    return StackableInventoryItem<float>::Make(id, amount);
}
InventoryItemPtr Big(const std::string& id, BigNumber amount) {
    return StackableInventoryItem<BigNumber>::Make(id, amount);
}
InventoryItemPtr Unique(const std::string& id) {
    return std::make_shared<SimpleInventoryItem>(id);
}

// Tries the three amount types in turn and marks the result so they can't be confused: "c1=5" is
// an int, "f=1.000000f" a float with the six decimals of std::to_string, and "soft-currency=1.5kb"
// a BigNumber whose own text is "1.5k". An item that is no stack gives its bare id.
std::string Text(const InventoryItemPtr& item) {
    if (auto s = std::dynamic_pointer_cast<const IStackableInventoryItem<std::int32_t>>(item))
        return s->Id() + "=" + std::to_string(s->Amount());
    if (auto s = std::dynamic_pointer_cast<const IStackableInventoryItem<float>>(item))
        return s->Id() + "=" + std::to_string(s->Amount()) + "f";
    if (auto s = std::dynamic_pointer_cast<const IStackableInventoryItem<BigNumber>>(item))
        return s->Id() + "=" + s->Amount().ToString() + "b";
    return item->Id();
}
// The quotes keep an empty reason, printed as '', apart from an absent one, printed as null.
std::string Reason(const InventoryChangeReason& reason) {
    return reason ? "'" + *reason + "'" : "null";
}

// The inventory with every add and removal written to a journal as
// "+item reason" and "-item reason".
struct InventoryFixture : ::testing::Test {
    std::shared_ptr<InventoryItemCollection> inventory = std::make_shared<InventoryItemCollection>();
    std::vector<std::string> journal;
    // Holds the subscription handles for the length of a test; handlers capture this or locals of
    // the test.
    std::vector<DisposablePtr> watches;

    void Watch() {
        watches.push_back(inventory->ObserveAdd()->Subscribe(
            [this](const InventoryItemEvent& e) { journal.push_back("+" + Text(e.Item) + " " + Reason(e.Reason)); }));
        watches.push_back(inventory->ObserveRemove()->Subscribe(
            [this](const InventoryItemEvent& e) { journal.push_back("-" + Text(e.Item) + " " + Reason(e.Reason)); }));
    }
    // Replaces the default inventory and only then subscribes, so the items passed in are not
    // journalled.
    void Make(std::vector<InventoryItemPtr> items) {
        inventory = std::make_shared<InventoryItemCollection>(items);
        Watch();
    }
    // -999 stands for no int stack under the id, which keeps a missing stack apart from one that
    // is held at 0.
    std::int32_t IntAmount(const std::string& id) const {
        auto stack = inventory->GetStackableItem<std::int32_t>(id);
        return stack ? stack->Amount() : -999;
    }
    std::vector<std::string> Items() const {
        std::vector<std::string> out;
        for (const InventoryItemPtr& item : inventory->GetAllItems()) out.push_back(Text(item));
        return out;
    }
};

TEST_F(InventoryFixture, AnAddStoresTheItemHandedInThenANewStackOfTheSumAndEachEventCarriesTheIncrement) {
    Make({});
    InventoryItemPtr five = Int("currency-1", 5);
    inventory->Add(five, std::nullopt);
    // The first add keeps the very object handed in, not a copy, so the pointers are equal.
    EXPECT_EQ(inventory->GetItem("currency-1"), five);
    inventory->Add(Int("currency-1", 3), std::nullopt);
    auto stored = inventory->GetStackableItem<std::int32_t>("currency-1");
    EXPECT_EQ(stored->Amount(), 8);
    // The second add must not alter the caller's item: 5 + 3 = 8 goes into a new stack and the old
    // one still reads 5.
    EXPECT_NE(InventoryItemPtr(stored), five);
    EXPECT_EQ(std::dynamic_pointer_cast<const IStackableInventoryItem<std::int32_t>>(five)->Amount(), 5);
    EXPECT_EQ(journal, (std::vector<std::string>{"+currency-1=5 null", "+currency-1=3 null"}));
}

TEST_F(InventoryFixture, TheContainsFlagIsRefreshedBeforeTheAddEventAndAfterTheRemoveEvent) {
    Make({});
    auto flag = inventory->ContainsAsReactiveProperty("pickaxe");
    // Subscribing delivers the current value at once, which is the first "flag false" in the
    // journal.
    watches.push_back(flag->Subscribe([this](bool value) { journal.push_back(value ? "flag true" : "flag false"); }));
    watches.push_back(inventory->ObserveAdd()->Subscribe([&](const InventoryItemEvent&) {
        journal.push_back(std::string("add sees ") + (flag->Value() ? "true" : "false"));
    }));
    watches.push_back(inventory->ObserveRemove()->Subscribe([&](const InventoryItemEvent&) {
        journal.push_back(std::string("remove sees ") + (flag->Value() ? "true" : "false"));
    }));
    inventory->Add(Unique("pickaxe"), std::nullopt);
    EXPECT_TRUE(inventory->Remove(Unique("pickaxe"), std::nullopt));
    // On the add the flag turns true before the event goes out, so handlers see the item as held.
    // On the removal it turns false only after the handlers have run, so they still read true.
    EXPECT_EQ(journal, (std::vector<std::string>{"flag false", "flag true", "+pickaxe null", "add sees true",
                                                 "-pickaxe null", "remove sees true", "flag false"}));
    EXPECT_FALSE(inventory->Contains("pickaxe"));
}

TEST_F(InventoryFixture, EveryEventNamesItsFaucetOrSink) {
    // Starts at 20; four adds and four removals of 1 follow, so Clear finds 20 again and publishes
    // that figure.
    Make({Int("currency-1", 20), Unique("key")});
    // The second list is the one for int stacks, and the same cost list is used for both a reward
    // and a payment.
    SerializableInventoryItemCollection list({}, {SerializableIntStackableInventoryItem("currency-1", 1)}, {}, {});
    inventory->Add(Int("currency-1", 1), "gem");
    inventory->Add(list.Items(), "daily-reward");
    inventory->Add<std::int32_t>("currency-1", 1, std::nullopt);
    // Leaving the reason out is not the same as passing nullopt: this overload publishes an empty
    // reason, the line above an absent one.
    inventory->Add(Int("currency-1", 1));
    EXPECT_TRUE(inventory->Remove(Int("currency-1", 1), "turret"));
    EXPECT_TRUE(inventory->Remove(list.Items(), "offer-1"));
    inventory->Remove<std::int32_t>("currency-1", 1, "level-up");
    EXPECT_TRUE(inventory->Remove(Int("currency-1", 1)));
    inventory->Clear();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"+currency-1=1 'gem'", "+currency-1=1 'daily-reward'", "+currency-1=1 null",
                                        "+currency-1=1 ''", "-currency-1=1 'turret'", "-currency-1=1 'offer-1'",
                                        "-currency-1=1 'level-up'", "-currency-1=1 ''", "-currency-1=20 ''"}));
    // Clear drops unique items silently.
    EXPECT_FALSE(inventory->Contains("key"));
}

TEST_F(InventoryFixture, ARemovalOfMoreThanIsHeldChangesNothingAndAStackAtZeroStays) {
    Make({Int("currency-1", 8)});
    EXPECT_FALSE(inventory->Remove(Int("currency-1", 9), "x"));
    // An id that was never held is refused in the same way as an amount that is too large.
    EXPECT_FALSE(inventory->Remove(Int("currency-2", 1), "x"));
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(IntAmount("currency-1"), 8);
    EXPECT_TRUE(inventory->Remove(Int("currency-1", 8), "x"));
    EXPECT_EQ(IntAmount("currency-1"), 0);
    // A stack emptied to 0 is still an entry, so Contains stays true.
    EXPECT_TRUE(inventory->Contains("currency-1"));
    // Removing 0 succeeds and is published; the amount does not change.
    auto amount = inventory->GetStackableItemAmount<std::int32_t>("currency-1");
    int publications = 0;
    watches.push_back(amount->Subscribe([&](std::int32_t) { ++publications; }));
    // The event and the live amount part ways here: the journal gets "-currency-1=0", but the
    // amount's subscribers are not told again because 0 stays 0.
    EXPECT_TRUE(inventory->Remove(Int("currency-1", 0), "x"));
    EXPECT_EQ(publications, 1);  // the current value on subscription only
    EXPECT_EQ(journal, (std::vector<std::string>{"-currency-1=8 'x'", "-currency-1=0 'x'"}));
}

TEST_F(InventoryFixture, NegativeAmountsAreNotValidated) {
    Make({Int("currency-1", 5)});
    // Adding -2 works as a removal, 5 - 2 = 3, and removing -4 below works as an add, 3 + 4 = 7.
    // The second is affordable because 3 is more than -4.
    inventory->Add(Int("currency-1", -2), std::nullopt);
    EXPECT_EQ(IntAmount("currency-1"), 3);
    EXPECT_TRUE(inventory->Remove(Int("currency-1", -4), std::nullopt));
    EXPECT_EQ(IntAmount("currency-1"), 7);
}

TEST_F(InventoryFixture, IntAmountsSaturateInsteadOfWrapping) {
    Make({Int("hard-currency", std::numeric_limits<std::int32_t>::max())});
    // The largest int plus 1 stays at the largest int instead of turning negative.
    inventory->Add(Int("hard-currency", 1), std::nullopt);
    EXPECT_EQ(IntAmount("hard-currency"), std::numeric_limits<std::int32_t>::max());
    // A new id takes the smallest int as it is. Removing 1 is then refused because the held amount
    // is less than 1, while removing the smallest int is allowed because the two are equal, and
    // leaves 0.
    inventory->Add(Int("debt", std::numeric_limits<std::int32_t>::min()), std::nullopt);
    EXPECT_TRUE(inventory->Remove(Int("debt", 1), std::nullopt) == false);
    EXPECT_TRUE(inventory->Remove(Int("debt", std::numeric_limits<std::int32_t>::min()), std::nullopt));
    EXPECT_EQ(IntAmount("debt"), 0);
}

// Whole cost lists: affordability and payment are of the whole list, and a
// failed payment changes and publishes nothing.
TEST_F(InventoryFixture, ACostListIsPaidWholeOrNotAtAll) {
    // One row gives what is held, what is asked, whether it can be paid and what is left after the
    // attempt.
    struct Case {
        const char* name;
        std::vector<InventoryItemPtr> held;
        std::vector<InventoryItemPtr> cost;
        bool affordable;
        std::vector<std::string> after;  // the inventory after Remove(cost)
    };
    // Checking entries one by one against the starting amounts would be wrong: 7 covers 5 twice if
    // taken separately, but not 10 together. Likewise 0.75 + 0.5 = 1.25 is more than 1, and 1000 +
    // 600 is more than 1500. The sum alone is not enough either: 5 and -3 come to 2, which is
    // held, yet the first entry already asks for 5.
    const std::vector<Case> cases = {
        {"every entry held", {Int("c1", 5), Int("c2", 3)}, {Int("c1", 5), Int("c2", 3)}, true, {"c1=0", "c2=0"}},
        {"second entry short", {Int("c1", 5), Int("c2", 2)}, {Int("c1", 5), Int("c2", 3)}, false, {"c1=5", "c2=2"}},
        {"an id named twice needs both amounts", {Int("c1", 7)}, {Int("c1", 5), Int("c1", 5)}, false, {"c1=7"}},
        {"an id named twice, both paid", {Int("c1", 10)}, {Int("c1", 5), Int("c1", 5)}, true, {"c1=0"}},
        {"float entries add up too", {Float("f", 1.0f)}, {Float("f", 0.75f), Float("f", 0.5f)}, false, {"f=1.000000f"}},
        {"BigNumber entries add up too",
         {Big("soft-currency", BigNumber(1500))},
         {Big("soft-currency", BigNumber(1000)), Big("soft-currency", BigNumber(600))},
         false,
         {"soft-currency=1.5kb"}},
        {"a unique item cannot be paid twice", {Unique("key")}, {Unique("key"), Unique("key")}, false, {"key"}},
        {"a unique item and a stack", {Unique("key"), Int("c1", 1)}, {Unique("key"), Int("c1", 1)}, true, {"c1=0"}},
        {"entries are paid in order", {Int("c1", 2)}, {Int("c1", 5), Int("c1", -3)}, false, {"c1=2"}},
        {"an id held as another amount type", {Int("c1", 9)}, {Float("c1", 1.0f)}, false, {"c1=9"}},
        {"the empty list", {Int("c1", 1)}, {}, true, {"c1=1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        // Drops the handles of the previous row before Make swaps the inventory and subscribes to
        // the new one.
        watches.clear();
        Make(c.held);
        // Asked before Remove, since paying changes the amounts; both must give the same answer
        // for the same list.
        EXPECT_EQ(inventory->CanAfford(c.cost), c.affordable);
        EXPECT_EQ(inventory->Remove(c.cost, "cost"), c.affordable);
        EXPECT_EQ(Items(), c.after);
        // A paid list publishes one event for each entry, even when an id is named twice, and a
        // refused list publishes none. The empty list is paid with no event.
        EXPECT_EQ(journal.size(), c.affordable ? c.cost.size() : 0u);
    }
}

TEST_F(InventoryFixture, SingleItemAffordability) {
    // BigNumber(2, 1) is 2 thousands, so 999 can be afforded below and 2001 cannot.
    Make({Int("c1", 5), Float("dust", 0.5f), Big("soft-currency", BigNumber(2, 1)), Unique("key")});
    EXPECT_TRUE(inventory->CanAfford(Int("c1", 5)));
    EXPECT_FALSE(inventory->CanAfford(Int("c1", 6)));
    EXPECT_TRUE(inventory->CanAfford<std::int32_t>("c1", 5));
    EXPECT_FALSE(inventory->CanAfford<float>("c1", 1.0f));  // held as int, not float
    EXPECT_TRUE(inventory->CanAfford<float>("dust", 0.5f));
    EXPECT_TRUE(inventory->CanAfford(Big("soft-currency", BigNumber(999))));
    EXPECT_FALSE(inventory->CanAfford<BigNumber>("soft-currency", BigNumber(2001)));
    EXPECT_TRUE(inventory->CanAfford(Unique("key")));
    EXPECT_FALSE(inventory->CanAfford(Unique("sword")));
}

TEST_F(InventoryFixture, AnAmountAskedForAnUnknownIdInsertsAZeroStackThatIsThenAnOrdinaryStack) {
    Make({Int("currency-1", 3)});
    // Asking for the amount has a side effect: a zero stack is stored under the new id, with no
    // add event.
    auto amount = inventory->GetStackableItemAmount<std::int32_t>("currency-4");
    EXPECT_EQ(amount->Value(), 0);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(Items(), (std::vector<std::string>{"currency-1=3", "currency-4=0"}));
    std::vector<std::string> ids;
    for (const auto& stack : inventory->GetStackableItems<std::int32_t>()) ids.push_back(stack->Id());
    EXPECT_EQ(ids, (std::vector<std::string>{"currency-1", "currency-4"}));
    EXPECT_TRUE(inventory->Contains("currency-4"));

    std::vector<std::int32_t> values;
    watches.push_back(amount->Subscribe([&](std::int32_t value) { values.push_back(value); }));
    inventory->Add(Int("currency-4", 2), std::nullopt);
    // The subscriber first gets the current 0, then 2 once the add goes through.
    EXPECT_EQ(values, (std::vector<std::int32_t>{0, 2}));
    // 3 from currency-1 and 2 from currency-4.
    EXPECT_EQ(inventory->Count(), 5);
}

TEST_F(InventoryFixture, ThereIsOneLiveAmountPerIdWhateverTypeAsks) {
    Make({Int("currency-1", 3)});
    auto first = inventory->GetStackableItemAmount<std::int32_t>("currency-1");
    EXPECT_EQ(inventory->GetStackableItemAmount<std::int32_t>("currency-1"), first);
    // The amount is tied to the type it was made with, so asking for it as another type throws
    // instead of converting.
    EXPECT_THROW(inventory->GetStackableItemAmount<float>("currency-1"), Platform::Runtime::InvalidCastException);
    EXPECT_THROW(inventory->GetStackableItemAmount<BigNumber>("currency-1"), Platform::Runtime::InvalidCastException);
    // The refused requests inserted nothing.
    EXPECT_EQ(inventory->GetStackableItem<float>("currency-1"), nullptr);
    EXPECT_EQ(inventory->GetStackableItem<BigNumber>("currency-1"), nullptr);
    EXPECT_EQ(Items(), (std::vector<std::string>{"currency-1=3"}));

    auto soft = inventory->GetStackableItemAmount<BigNumber>("soft-currency");
    inventory->Add(Big("soft-currency", BigNumber(2500)), std::nullopt);
    // The add of 2500 reaches the amount that was made while the id was still unknown; 2.5
    // thousands is the same number.
    EXPECT_EQ(soft->Value(), BigNumber(2.5f, 1));
    EXPECT_THROW(inventory->GetStackableItemAmount<std::int32_t>("soft-currency"),
                 Platform::Runtime::InvalidCastException);
}

TEST_F(InventoryFixture, AmountsMadeByTheConstructorHearEachEventBeforeLaterSubscribers) {
    Make({Int("currency-1", 1)});
    auto early = inventory->GetStackableItemAmount<std::int32_t>("currency-1");
    std::shared_ptr<Platform::Reactive::IReadOnlyReactiveProperty<std::int32_t>> late;
    std::vector<std::string> seen;
    watches.push_back(inventory->ObserveAdd()->Subscribe([&](const InventoryItemEvent&) {
        seen.push_back("early " + std::to_string(early->Value()));
        // late is still null when this handler is subscribed and is filled in afterwards through
        // the captured reference, hence the check.
        if (late) seen.push_back("late " + std::to_string(late->Value()));
    }));
    late = inventory->GetStackableItemAmount<std::int32_t>("currency-2");
    inventory->Add(Int("currency-1", 1), std::nullopt);
    inventory->Add(Int("currency-2", 4), std::nullopt);
    // currency-2's amount subscribed after the handler, so the handler still
    // reads its old value.
    EXPECT_EQ(seen, (std::vector<std::string>{"early 2", "late 0", "early 2", "late 0"}));
    EXPECT_EQ(late->Value(), 4);
}

TEST_F(InventoryFixture, AHandlerMayCallBackIntoTheInventory) {
    Make({Int("currency-1", 1)});
    std::vector<std::int32_t> values;
    watches.push_back(inventory->ObserveAdd()->Subscribe([&](const InventoryItemEvent& e) {
        // The nested add below raises this same handler again. Without this return it would keep
        // adding gems inside its own event.
        if (e.Item->Id() != "currency-1") return;
        // Made during the event: it starts at the new total and hears only
        // later events.
        auto amount = inventory->GetStackableItemAmount<std::int32_t>("currency-1");
        watches.push_back(amount->Subscribe([&](std::int32_t value) { values.push_back(value); }));
        inventory->Add(Int("gems", 1), "nested");
    }));
    inventory->Add(Int("currency-1", 1), std::nullopt);
    // 1 + 1 = 2 is heard once, on subscription; the nested add of gems belongs to another id and
    // brings no further value.
    EXPECT_EQ(values, (std::vector<std::int32_t>{2}));
    // The journal subscribed first, so it heard the outer add first.
    EXPECT_EQ(journal, (std::vector<std::string>{"+currency-1=1 null", "+gems=1 'nested'"}));
}

TEST_F(InventoryFixture, AUniqueItemIsHeldOnceAndItsRemovalPublishesTheStoredItem) {
    Make({});
    InventoryItemPtr stored = Unique("key");
    inventory->Add(stored, "chest");
    // Another object with the same id counts as a duplicate, and the failed add publishes nothing.
    EXPECT_THROW(inventory->Add(Unique("key"), "chest"), Platform::Runtime::ArgumentException);
    EXPECT_EQ(journal, (std::vector<std::string>{"+key 'chest'"}));
    InventoryItemPtr published;
    watches.push_back(inventory->ObserveRemove()->Subscribe([&](const InventoryItemEvent& e) {
        published = e.Item;
        EXPECT_TRUE(inventory->Contains("key"));  // still held while told
    }));
    // Removal goes by id, so a different object will do, but the event carries the one that was
    // stored.
    EXPECT_TRUE(inventory->Remove(Unique("key"), "door"));
    EXPECT_EQ(published, stored);
    EXPECT_FALSE(inventory->Contains("key"));
    EXPECT_FALSE(inventory->Remove(Unique("key"), "door"));
}

TEST_F(InventoryFixture, UniqueItemsEnumerateInSlotOrder) {
    // a, b and c take three slots in order. Removing b leaves a gap in the middle, which is why d
    // is listed between a and c and not at the end.
    Make({Unique("a"), Unique("b"), Unique("c")});
    inventory->Remove(Unique("b"), std::nullopt);
    inventory->Add(Unique("d"), std::nullopt);  // takes b's freed slot
    EXPECT_EQ(Items(), (std::vector<std::string>{"a", "d", "c"}));
    inventory->Clear();
    // After Clear the new items are listed in the order they were added.
    inventory->Add(Unique("e"), std::nullopt);
    inventory->Add(Unique("f"), std::nullopt);
    EXPECT_EQ(Items(), (std::vector<std::string>{"e", "f"}));
}

TEST_F(InventoryFixture, ContainsLooksAtFloatIntAndUniqueItemsButNotAtBigNumberStacks) {
    // dust and gem are held at 0, so the checks below show that Contains asks for an entry and not
    // for a positive amount.
    Make({Big("soft-currency", BigNumber(5)), Float("dust", 0.0f), Int("gem", 0), Unique("key")});
    EXPECT_FALSE(inventory->Contains("soft-currency"));
    EXPECT_FALSE(inventory->ContainsAsReactiveProperty("soft-currency")->Value());
    // The BigNumber stack can still be spent although Contains denies it, so Contains is no test
    // for affordability.
    EXPECT_TRUE(inventory->CanAfford(Big("soft-currency", BigNumber(5))));
    EXPECT_TRUE(inventory->Contains("dust"));
    EXPECT_TRUE(inventory->Contains("gem"));
    EXPECT_TRUE(inventory->Contains(Unique("key")));
    EXPECT_TRUE(inventory->ContainsAsReactiveProperty("key")->Value());
    // Asking twice gives the same property object, so subscribers of one id share it.
    EXPECT_EQ(inventory->ContainsAsReactiveProperty("key"), inventory->ContainsAsReactiveProperty("key"));
}

TEST_F(InventoryFixture, CountIsTheFlooredTotalOfFloatAndIntAmountsAndUniqueItems) {
    struct Case {
        const char* name;
        std::vector<InventoryItemPtr> items;
        std::int32_t count;
    };
    // The sum is floored as a whole: 3 + 2.5 = 5.5 gives 5, two unique items and 0.75 give 2, and
    // -0.5 gives -1. Two int stacks of 2000000000 come to 4000000000, past the int range, so the
    // count stops at the largest int.
    const std::vector<Case> cases = {
        {"amounts, not entries", {Int("currency-1", 3), Float("dust", 2.5f)}, 5},
        {"unique items count one each", {Unique("a"), Unique("b"), Float("dust", 0.75f)}, 2},
        {"BigNumber stacks do not count", {Big("soft-currency", BigNumber(7))}, 0},
        {"negative totals floor down", {Float("dust", -0.5f)}, -1},
        {"beyond the int range: the largest int", {Float("dust", 3e9f)}, std::numeric_limits<std::int32_t>::max()},
        {"below it: the smallest", {Float("dust", -3e9f)}, std::numeric_limits<std::int32_t>::min()},
        {"NaN counts 0", {Float("dust", std::nanf(""))}, 0},
        {"int totals past the range",
         {Int("a", 2000000000), Int("b", 2000000000)},
         std::numeric_limits<std::int32_t>::max()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Make(c.items);
        EXPECT_EQ(inventory->Count(), c.count);
    }
}

TEST_F(InventoryFixture, ClearEmptiesEveryStackWithOneEventEachAndDropsUniqueItemsSilently) {
    Make({Int("currency-1", 3), Int("currency-2", 0), Big("soft-currency", BigNumber(9)), Unique("key")});
    auto key = inventory->ContainsAsReactiveProperty("key");
    inventory->Clear();
    // Even the stack already at 0 gets its event, with amount 0, and the unique key gets none. Int
    // stacks come before the BigNumber one.
    EXPECT_EQ(journal, (std::vector<std::string>{"-currency-1=3 ''", "-currency-2=0 ''", "-soft-currency=9b ''"}));
    EXPECT_EQ(Items(), (std::vector<std::string>{"currency-1=0", "currency-2=0", "soft-currency=0b"}));
    EXPECT_FALSE(inventory->Contains("key"));
    EXPECT_TRUE(key->Value());  // not refreshed by Clear
}

TEST_F(InventoryFixture, LookupsTakeTheFloatThenIntThenBigNumberThenUniqueItem) {
    // Stacks of two amount types may share an id once built (not at
    // construction, where each stack gets its live amount).
    Make({Big("x", BigNumber(1)), Unique("y")});
    // Int and BigNumber stacks are kept apart, so this add makes a second "x" and does not touch
    // the BigNumber stack of 1.
    inventory->Add(Int("x", 2), std::nullopt);
    EXPECT_EQ(Text(inventory->GetItem("x")), "x=2");
    EXPECT_EQ(inventory->GetItem("y")->Id(), "y");
    EXPECT_EQ(inventory->GetItem("z"), nullptr);
    EXPECT_EQ(inventory->GetItem<IStackableInventoryItem<std::int32_t>>("x")->Amount(), 2);
    // An id that is not held gives null, whereas an id held as another kind of item throws, as the
    // float request below does.
    EXPECT_EQ(inventory->GetItem<SimpleInventoryItem>("z"), nullptr);
    EXPECT_THROW(inventory->GetItem<IStackableInventoryItem<float>>("x"), Platform::Runtime::InvalidCastException);
    // Enumeration lists the int stack, then the BigNumber stack, then the unique item.
    EXPECT_EQ(Items(), (std::vector<std::string>{"x=2", "x=1b", "y"}));
}

TEST_F(InventoryFixture, AConstructorListMayNotRepeatAnIdInOneMapNorShareOneBetweenAmountTypes) {
    using Items = std::vector<InventoryItemPtr>;
    // Items is the local alias for a vector here and hides the fixture's method of that name.
    EXPECT_THROW(InventoryItemCollection(Items{Int("a", 1), Int("a", 2)}), Platform::Runtime::ArgumentException);
    EXPECT_THROW(InventoryItemCollection(Items{Unique("a"), Unique("a")}), Platform::Runtime::ArgumentException);
    EXPECT_THROW(InventoryItemCollection(Items{Int("a", 1), Big("a", BigNumber(1))}),
                 Platform::Runtime::ArgumentException);
    // A unique item may share an id with a stack.
    EXPECT_NO_THROW(InventoryItemCollection(Items{Int("a", 1), Unique("a")}));
}

TEST_F(InventoryFixture, AnotherAmountTypeFailsBeforeAnyChange) {
    Make({Int("currency-1", 3)});
    // Runs the call, which has to throw, and compares the whole message. Catching the base
    // exception lets one helper serve calls that throw different types.
    auto expectMessage = [](auto call, const std::string& message) {
        try {
            call();
            ADD_FAILURE() << message;
        } catch (const Platform::Runtime::Exception& error) {
            EXPECT_EQ(std::string(error.what()), message);
        }
    };
    expectMessage([&] { inventory->Add<double>("currency-1", 1.0, std::nullopt); },
                  "Type double cannot be used to create a stackable item");
    expectMessage([&] { inventory->Remove<double>("currency-1", 1.0, std::nullopt); },
                  "Type double cannot be used to create a stackable item");
    expectMessage([&] { inventory->GetStackableItem<double>("currency-1"); }, "Type double is not supported");
    expectMessage([&] { inventory->GetStackableItems<double>(); }, "Type double is not supported");
    expectMessage([&] { inventory->CanAfford<double>("currency-1", 1.0); }, "Type double is not supported");
    // This call reports a missing item although the id is held as an int, unlike the calls above,
    // which name the type.
    expectMessage([&] { inventory->GetStackableItemAmount<double>("currency-1"); },
                  "Could not find stackable item with id: currency-1");
    // The list is empty, so the type is refused even when there is no item to look at.
    expectMessage([&] { InventoryItemCollectionExtensions::GetTotalAmount<double>({}, "currency-1"); },
                  "Unsupported type double");
    // Every refused call must leave both the journal and the stack of 3 as they were.
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(Items(), (std::vector<std::string>{"currency-1=3"}));
}

TEST_F(InventoryFixture, TotalAmountSumsTheStacksOfOneIdAndAmountType) {
    std::vector<InventoryItemPtr> cost{Big("soft-currency", BigNumber(1500)), Int("soft-currency", 7),
                                       Big("soft-currency", BigNumber(500)), Big("other", BigNumber(9))};
    // 1500 + 500 = 2000; the int stack of 7 with the same id and the BigNumber stack under "other"
    // are left out.
    EXPECT_EQ(InventoryItemCollectionExtensions::GetTotalAmount<BigNumber>(cost, "soft-currency"), BigNumber(2000));
    EXPECT_EQ(InventoryItemCollectionExtensions::GetTotalAmount<std::int32_t>(cost, "soft-currency"), 7);
    // No float stack has this id, so the total is zero and not an error.
    EXPECT_EQ(InventoryItemCollectionExtensions::GetTotalAmount<float>(cost, "soft-currency"), 0.0f);
    EXPECT_EQ(InventoryItemCollectionExtensions::GetTotalAmount<BigNumber>({}, "soft-currency"), BigNumber::Zero());
}

TEST(InventoryCollectionKinds, TheReactiveAssetHoldsTheBoundInventory) {
    Platform::Assets::AssetDatabase database;
    // The kinds must be registered before loading, because the JSON names its asset type through
    // "kind".
    RegisterInventoryCollectionKinds(database.Kinds());
    database.LoadFromString("Inventory", R"({"kind": "InventoryItemCollectionReactiveAsset", "Id": ""})");
    auto asset = database.Get<InventoryItemCollectionReactiveAsset>("Inventory");
    // The loaded asset holds null until an inventory is set, and then returns that same pointer.
    EXPECT_EQ(asset->Value(), nullptr);
    auto inventory = std::make_shared<InventoryItemCollection>();
    asset->SetValue(inventory);
    EXPECT_EQ(asset->Value(), inventory);
}

}  // namespace
}  // namespace Halvex::Inventory

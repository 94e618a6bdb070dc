/*
 * These tests send payments through a decorator wrapped around a real inventory and check what the
 * player is told, which removals are announced and what is left. The fixture keeps a pointer to
 * the inner inventory, so a test can compare both sides or change the inner one directly. Messages
 * come back through the overlay's text stream and removals through the decorator's own event
 * stream, each collected in a vector. A refused payment must add one message and leave balances
 * and removals alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "inventory/collection/InventoryItemCollection.h"
#include "inventory/decorator/InventoryItemCollectionInsufficientAmountDecorator.h"
#include "inventory/items/SimpleInventoryItem.h"
#include "inventory/items/StackableInventoryItem.h"
#include "inventory/presentation/InventoryItemPresentationProvider.h"
#include "platform/runtime/Exceptions.h"
#include "scenes_ui/overlay_text/OverlayTextController.h"

namespace Halvex::Inventory {
namespace {

InventoryItemPtr Int(const std::string& id, std::int32_t amount) {
    return StackableInventoryItem<std::int32_t>::Make(id, amount);
}

// The game's decorator over an inventory holding 4 of "currency-1" and 10 of
// "currency-2", with every overlay text and every removal written down.
struct DecoratorFixture : ::testing::Test {
    // Member order matters here: members are built top to bottom, so the three collaborators must
    // stand before the decorator that takes them. The two watches stand after the vectors they
    // write to, so they are also destroyed before them.
    std::shared_ptr<InventoryItemCollection> inner = std::make_shared<InventoryItemCollection>(
        std::vector<InventoryItemPtr>{Int("currency-1", 4), Int("currency-2", 10)});
    std::shared_ptr<OverlayText::OverlayTextController> overlay =
        std::make_shared<OverlayText::OverlayTextController>();
    std::shared_ptr<InventoryItemPresentationProvider> presentation = [] {
        std::vector<std::shared_ptr<InventoryItemPresentationConfig>> configs{
            InventoryItemPresentationConfig::Builder().SetTypeId("currency-1").SetPlural("Rubies").Build(),
            InventoryItemPresentationConfig::Builder().SetTypeId("currency-2").SetPlural("Emeralds").Build()};
        return std::make_shared<InventoryItemPresentationProvider>(configs);
    }();
    // "{0}" is where the item's plural goes, which turns the format into "Not enough Rubies" for
    // currency-1.
    InventoryItemCollectionInsufficientAmountDecorator inventory{inner, overlay, presentation, "Not enough {0}"};
    std::vector<std::string> texts;
    std::vector<std::string> removals;
    Platform::Reactive::DisposablePtr textWatch = overlay->Text().Subscribe(
        [this](const OverlayText::IOverlayTextController::OverlayTextSignal& s) { texts.push_back(s.Text); });
    Platform::Reactive::DisposablePtr removalWatch =
        inventory.ObserveRemove()->Subscribe([this](const InventoryItemEvent& e) { removals.push_back(e.Item->Id()); });

    // Ask only for ids held as int32 stacks, since the result is dereferenced at once. A stack
    // paid down to nothing still answers, with 0.
    std::int32_t Held(const std::string& id) { return inventory.GetStackableItem<std::int32_t>(id)->Amount(); }
};

TEST_F(DecoratorFixture, AShortPaymentShowsWhatIsMissingAndChangesNothing) {
    struct Case {
        const char* name;
        std::vector<InventoryItemPtr> cost;
        bool paid;
        std::vector<std::string> texts;
    };
    // A list with one entry names its item, while a longer list gets the general word "items". In
    // the third case each 3 fits into the 4 held, but together they need 6, so amounts of one id
    // must be summed before the check. The affordable list stays last because the cases share one
    // inventory and it uses up currency-1.
    const std::vector<Case> cases = {
        {"one short entry", {Int("currency-1", 10)}, false, {"Not enough Rubies"}},
        {"only the second of two short", {Int("currency-1", 1), Int("currency-2", 11)}, false, {"Not enough items"}},
        {"two entries of one id", {Int("currency-1", 3), Int("currency-1", 3)}, false, {"Not enough items"}},
        {"affordable list", {Int("currency-1", 4), Int("currency-2", 3)}, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        texts.clear();
        removals.clear();
        const std::int32_t before1 = Held("currency-1"), before2 = Held("currency-2");
        EXPECT_EQ(inventory.Remove(c.cost, std::nullopt), c.paid);
        EXPECT_EQ(texts, c.texts);
        EXPECT_EQ(removals.size(), c.paid ? c.cost.size() : 0u);
        if (!c.paid) {
            EXPECT_EQ(Held("currency-1"), before1);
            EXPECT_EQ(Held("currency-2"), before2);
        }
    }
}

TEST_F(DecoratorFixture, ASingleItemPaymentShowsThePluralOfItsType) {
    EXPECT_FALSE(inventory.Remove(Int("currency-1", 10), "turret"));
    EXPECT_EQ(texts, (std::vector<std::string>{"Not enough Rubies"}));
    EXPECT_TRUE(removals.empty());
    EXPECT_EQ(Held("currency-1"), 4);
    // Paying exactly what is held succeeds, and the text count stays at the one message from the
    // refusal above.
    EXPECT_TRUE(inventory.Remove(Int("currency-1", 4), "turret"));
    EXPECT_EQ(texts.size(), 1u);
}

TEST_F(DecoratorFixture, ATypedPaymentShowsTheMessageAndStillAsksTheInventory) {
    // The level reset removes what is held: no message.
    inventory.Remove<std::int32_t>("currency-1", Held("currency-1"), std::nullopt);
    EXPECT_TRUE(texts.empty());
    EXPECT_EQ(Held("currency-1"), 0);
    // 11 against 10 held is short by one: the message appears, the stack keeps its 10 and no
    // second removal is announced.
    inventory.Remove<std::int32_t>("currency-2", 11, std::nullopt);
    EXPECT_EQ(texts, (std::vector<std::string>{"Not enough Emeralds"}));
    EXPECT_EQ(Held("currency-2"), 10);
    EXPECT_EQ(removals, (std::vector<std::string>{"currency-1"}));
}

TEST_F(DecoratorFixture, EverythingElseIsTheDecoratedInventorys) {
    std::vector<std::string> adds;
    // The reason is optional and is dereferenced here, so each add in this test has to pass one.
    auto addWatch = inventory.ObserveAdd()->Subscribe([&](const InventoryItemEvent& e) { adds.push_back(*e.Reason); });
    inventory.Add(Int("currency-1", 1), "gem");
    inventory.Add<std::int32_t>("currency-3", 2, "income");
    std::vector<InventoryItemPtr> list{std::make_shared<SimpleInventoryItem>("key")};
    inventory.Add(list, "chest");
    EXPECT_EQ(adds, (std::vector<std::string>{"gem", "income", "chest"}));
    EXPECT_EQ(inventory.Count(), inner->Count());
    EXPECT_EQ(inventory.GetAllItems(), inner->GetAllItems());
    EXPECT_EQ(inventory.GetStackableItemAmount<std::int32_t>("currency-1"),
              inner->GetStackableItemAmount<std::int32_t>("currency-1"));
    EXPECT_EQ(inventory.ContainsAsReactiveProperty("key"), inner->ContainsAsReactiveProperty("key"));
    EXPECT_TRUE(inventory.Contains("key"));
    EXPECT_TRUE(inventory.CanAfford<std::int32_t>("currency-3", 2));
    // The three stacks are currency-1, currency-2 and currency-3. The extra currency-1 joined its
    // existing stack, and "key" has no amount.
    EXPECT_EQ(inventory.GetStackableItems<std::int32_t>().size(), 3u);
    EXPECT_EQ(inventory.GetItem("currency-3"), inner->GetItem("currency-3"));
    inventory.Clear();
    EXPECT_EQ(inner->Count(), 0);
    EXPECT_TRUE(texts.empty());
}

// The refusal needs the plural for its message, and currency-9 has no config to take it from, so
// the lookup throws. The item itself stays: the exact payment of 1 afterwards succeeds without
// needing a config.
TEST_F(DecoratorFixture, AShortItemWithoutAPresentationConfigThrowsInsteadOfReturningFalse) {
    inner->Add(Int("currency-9", 1), std::nullopt);
    EXPECT_THROW(inventory.Remove(Int("currency-9", 2), std::nullopt), Platform::Runtime::KeyNotFoundException);
    EXPECT_TRUE(inventory.Remove(Int("currency-9", 1), std::nullopt));
}

}  // namespace
}  // namespace Halvex::Inventory

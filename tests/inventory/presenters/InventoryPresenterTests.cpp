/*
 * Runs the presenter components on a real inventory and provider and reads the text that ends up
 * on their labels. A presenter is wired to a label and given something to show through its model:
 * an owned type id follows the inventory live, an item or stack is drawn once, and a collection
 * hands a presenter to each item it holds. The tests share a fixture with an inventory of two
 * stacks, and adds and removes on it show which labels react. The collection tests also check how
 * presenters are given out and returned.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "inventory/collection/InventoryItemCollection.h"
#include "inventory/items/SimpleInventoryItem.h"
#include "inventory/items/StackableInventoryItem.h"
#include "inventory/presenters/IntStackableInventoryItemPresenter.h"
#include "inventory/presenters/InventoryItemCollectionPresenter.h"
#include "inventory/presenters/InventoryItemPresenter.h"
#include "inventory/presenters/OwnedInventoryItemPresenter.h"
#include "tests/inventory/presenters/PresenterTestSupport.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace Halvex::Inventory {
namespace {

using namespace Presentation;
using Testing::FakeFlyingIcons;
using Testing::PresentationKit;

struct InventoryPresenters : Platform::Engine::Testing::EngineFixture, ::testing::Test {
    InventoryPresenters() {
        const InventoryItemPtr items[] = {
            StackableInventoryItem<BigNumber>::Make("soft-currency", BigNumber(100)),
            StackableInventoryItem<std::int32_t>::Make("currency-1", 5),
        };
        inventory = std::make_shared<InventoryItemCollection>(items);
        // The asset holds the same inventory object, so an Add on the inventory member reaches the
        // presenters that were given the asset.
        inventoryAsset = Testing::AssetOf<IInventoryItemCollection>(inventory);
    }

    std::string Text(const UI::TextView& view) { return PresentationKit::TextOf(view); }

    PresentationKit kit;
    std::shared_ptr<InventoryItemCollection> inventory;
    std::shared_ptr<ReactiveAssets::ReactiveAsset<IInventoryItemCollection>> inventoryAsset;
    Platform::Engine::GameObject& root = engine.CreateGameObject("Root");
};

// An override needs the exact type id: a different case or an unlisted id falls back to the common
// format.
TEST_F(InventoryPresenters, TextOverridesApplyToTheirTypeIdsOnly) {
    InventoryItemAmountPresenter::Text text{"{amount}", {}, {{"hard-currency", "H {amount}"}, {"soft-currency", "S"}}};
    EXPECT_EQ(text.GetFormatForType("hard-currency"), "H {amount}");
    EXPECT_EQ(text.GetFormatForType("soft-currency"), "S");
    EXPECT_EQ(text.GetFormatForType("currency-1"), "{amount}");
    EXPECT_EQ(text.GetFormatForType(""), "{amount}");
    EXPECT_EQ(text.GetFormatForType("Hard-currency"), "{amount}");
}

// The currency counter: live amount, less the icons still flying to it.
TEST_F(InventoryPresenters, OwnedCounterFollowsTheAmountLessIconsInFlight) {
    Platform::Engine::GameObject& object = root.CreateChild("Counter");
    // The object stays inactive while it is wired, so the presenter first enables with its label,
    // provider, inventory and id all in place.
    object.SetActive(false);
    auto& counter = object.AddComponent<OwnedInventoryItemPresenter>();
    UI::TextView& label = PresentationKit::MakeLabel(object, "Label");
    kit.Wire(counter.presenter, label, "{amount}");
    auto icons = std::make_shared<FakeFlyingIcons>();
    counter.presenter.flyingIconsControllers.push_back(Testing::AssetOf<FlyingIcons::IFlyingIconsController>(icons));
    counter.inventory = inventoryAsset;
    counter.Model()->Set("currency-1");
    object.SetActive(true);
    EXPECT_EQ(Text(label), "5");

    // The new amount counts at once, so the label jumps to 35; raising the count in flight to 30
    // holds it back to 5, and it climbs as icons land: 35 less 10 is 25.
    inventory->Add<std::int32_t>("currency-1", 30, "gems");
    EXPECT_EQ(Text(label), "35");
    icons->outstanding.SetValue(30);
    EXPECT_EQ(Text(label), "5");
    icons->outstanding.SetValue(10);
    EXPECT_EQ(Text(label), "25");
    icons->outstanding.SetValue(0);
    EXPECT_EQ(Text(label), "35");

    counter.Model()->Set("soft-currency");
    EXPECT_EQ(Text(label), "100");
    counter.Model()->Set("");
    EXPECT_EQ(Text(label), "");
    // The soft-currency stack was followed until the last change of id. The label stays empty,
    // which shows that the old subscription has ended.
    inventory->Add<BigNumber>("soft-currency", BigNumber(1), "x");
    EXPECT_EQ(Text(label), "");

    // An id not held yet shows nothing until its first add, then follows it.
    counter.Model()->Set("currency-2");
    EXPECT_EQ(Text(label), "");
    // Following an id must not create a stack for it in the inventory.
    EXPECT_EQ(inventory->GetItem("currency-2"), nullptr);
    inventory->Add<std::int32_t>("currency-2", 4, "found");
    EXPECT_EQ(Text(label), "4");
    inventory->Add<std::int32_t>("currency-2", 1, "found");
    EXPECT_EQ(Text(label), "5");

    // Disabling empties the label and stops following.
    object.SetActive(false);
    EXPECT_EQ(Text(label), "");
    inventory->Add<std::int32_t>("currency-2", 1, "found");
    EXPECT_EQ(Text(label), "");
}

TEST_F(InventoryPresenters, ItemAndStackPresentersShowSnapshots) {
    Platform::Engine::GameObject& object = root.CreateChild("Stack");
    auto& stackPresenter = object.AddComponent<IntStackableInventoryItemPresenter>();
    UI::TextView& stackLabel = PresentationKit::MakeLabel(object, "Label");
    kit.Wire(stackPresenter.presenter, stackLabel);
    // This stack is an object of its own rather than the inventory's, and the presenter draws it
    // once when it is set. The Add below takes the inventory to 15 and leaves the label at 5.
    stackPresenter.Model()->Set(std::make_shared<StackableInventoryItem<std::int32_t>>("currency-1", 5));
    EXPECT_EQ(Text(stackLabel), "5 Rubies");
    inventory->Add<std::int32_t>("currency-1", 10, "x");
    EXPECT_EQ(Text(stackLabel), "5 Rubies");
    // Setting a null stack leaves the last text in place; it does not clear the label.
    stackPresenter.Model()->Set(std::shared_ptr<IStackableInventoryItem<std::int32_t>>());
    EXPECT_EQ(Text(stackLabel), "5 Rubies");

    Platform::Engine::GameObject& itemObject = root.CreateChild("Item");
    auto& itemPresenter = itemObject.AddComponent<InventoryItemPresenter>();
    UI::TextView& itemLabel = PresentationKit::MakeLabel(itemObject, "Label");
    kit.Wire(itemPresenter.presenter, itemLabel);
    itemPresenter.Model()->Set(std::make_shared<SimpleInventoryItem>("golden-pick"));
    EXPECT_EQ(Text(itemLabel), "1 Golden pick");
    // Present draws an id and amount directly, replacing the item's text without a new item being
    // set on the model. Clear is the call that empties the label.
    itemPresenter.Present("currency-1", 1);
    EXPECT_EQ(Text(itemLabel), "1 Ruby");
    itemPresenter.presenter.Clear();
    EXPECT_EQ(Text(itemLabel), "");
}

// Three slots, each with a presenter and a label, form the pool. The slots and labels vectors
// share the slot's index, so a test can tell which presenter was handed out. The object is
// switched on only after the pool is filled, and the slots are then hidden until an item needs
// them.
struct PooledCollection : InventoryPresenters {
    PooledCollection() {
        Platform::Engine::GameObject& object = root.CreateChild("Collection");
        object.SetActive(false);
        collection = &object.AddComponent<InventoryItemCollectionPresenter>();
        for (int i = 0; i < 3; ++i) {
            Platform::Engine::GameObject& slot = object.CreateChild("Slot" + std::to_string(i));
            auto& presenter = slot.AddComponent<InventoryItemPresenter>();
            labels.push_back(&PresentationKit::MakeLabel(slot, "Label"));
            kit.Wire(presenter.presenter, *labels.back());
            slots.push_back(&presenter);
            collection->itemPresenters.emplace_back(presenter);
        }
        object.SetActive(true);
    }
    bool Shown(int slot) { return slots[slot]->GetGameObject().ActiveSelf(); }

    InventoryItemCollectionPresenter* collection = nullptr;
    std::vector<InventoryItemPresenter*> slots;
    std::vector<UI::TextView*> labels;
};

TEST_F(PooledCollection, ShowsItemsInPoolOrderAndReturnsRemovedPresentersToTheBack) {
    EXPECT_FALSE(Shown(0) || Shown(1) || Shown(2));
    collection->Model()->Set(inventory);
    EXPECT_TRUE(Shown(0) && Shown(1));
    EXPECT_FALSE(Shown(2));
    // The inventory's order: int stacks before BigNumber stacks.
    EXPECT_EQ(Text(*labels[0]), "5 Rubies");
    EXPECT_EQ(Text(*labels[1]), "100 Coins");

    // A second add to a shown stack keeps its presenter and shows the total.
    inventory->Add<std::int32_t>("currency-1", 2, "x");
    EXPECT_EQ(Text(*labels[0]), "7 Rubies");
    EXPECT_FALSE(Shown(2));

    // Remove drops the whole stack of that type, whatever amount its argument holds: 1 is passed
    // while 100 are held, and slot 1 is hidden.
    inventory->Remove(StackableInventoryItem<BigNumber>::Make("soft-currency", BigNumber(1)), "spent");
    EXPECT_FALSE(Shown(1));
    inventory->Add(std::make_shared<SimpleInventoryItem>("golden-pick"), "shop");
    EXPECT_TRUE(Shown(2));  // the front of the pool; slot 1 went to its back
    EXPECT_FALSE(Shown(1));
    EXPECT_EQ(Text(*labels[2]), "1 Golden pick");
    EXPECT_EQ(collection->PresenterOf("golden-pick").Get(), slots[2]);
}

TEST_F(PooledCollection, SwitchingCollectionsLeavesNoPresenterBehind) {
    collection->Model()->Set(inventory);
    const InventoryItemPtr others[] = {StackableInventoryItem<std::int32_t>::Make("currency-1", 9)};
    auto other = std::make_shared<InventoryItemCollection>(others);
    // The first two presenters go back behind the idle third one, so the third is at the front and
    // takes the new collection's single item. This is why the last check reads label 2.
    collection->Model()->Set(other);
    EXPECT_EQ(int(Shown(0)) + int(Shown(1)) + int(Shown(2)), 1);
    EXPECT_EQ(collection->PresenterOf("soft-currency").Get(), nullptr);
    Platform::Engine::Handle<InventoryItemPresenterComponent> shown = collection->PresenterOf("currency-1");
    ASSERT_TRUE(shown);
    // Events of the first collection reach nothing any more.
    inventory->Add<std::int32_t>("currency-2", 1, "x");
    EXPECT_EQ(collection->PresenterOf("currency-2").Get(), nullptr);
    EXPECT_EQ(Text(*labels[2]), "9 Rubies");
}

// A factory of presenters that hands back a handle destroying its object.
class PresenterFactory final : public InventoryItemPresenterFactory {
public:
    PresenterFactory(Platform::Engine::GameObject& parent, PresentationKit& kit) : parent(parent), kit(kit) {}
    Platform::Engine::Handle<InventoryItemPresenterComponent> Create() override {
        Platform::Reactive::DisposablePtr handle;
        return Create(handle);
    }
    Platform::Engine::Handle<InventoryItemPresenterComponent> Create(
        Platform::Reactive::DisposablePtr& handle) override {
        Platform::Engine::GameObject& object = parent.CreateChild("Made");
        auto& presenter = object.AddComponent<InventoryItemPresenter>();
        kit.Wire(presenter.presenter, PresentationKit::MakeLabel(object, "Label"));
        ++made;
        // Disposing the handle counts the return and hides the object, which stays under its
        // parent. The action holds plain references, so the factory and the object must outlive
        // the handle.
        handle = Platform::Reactive::Disposable::Create([this, &object] {
            ++returned;
            object.SetActive(false);
        });
        return presenter;
    }
    Platform::Engine::GameObject& parent;
    PresentationKit& kit;
    int made = 0;
    int returned = 0;
};

TEST_F(InventoryPresenters, FactoryModeMakesOnePresenterPerItemAndGivesItBack) {
    Platform::Engine::GameObject& object = root.CreateChild("Collection");
    auto& collection = object.AddComponent<InventoryItemCollectionPresenter>();
    // The mode and the factory are set before the model, because setting the model already asks
    // for presenters.
    collection.useFactory = true;
    auto factory = std::make_shared<PresenterFactory>(object, kit);
    collection.itemPresenterFactory = factory;
    collection.Model()->Set(inventory);
    EXPECT_EQ(factory->made, 2);
    // The int stack is removed whole, giving back one presenter. Replacing the inventory with an
    // empty one gives back the other, so the total returned matches the two made.
    inventory->Remove(StackableInventoryItem<std::int32_t>::Make("currency-1", 1), "x");
    EXPECT_EQ(factory->returned, 1);
    collection.Model()->Set(std::make_shared<InventoryItemCollection>());
    EXPECT_EQ(factory->returned, 2);
}

}  // namespace
}  // namespace Halvex::Inventory

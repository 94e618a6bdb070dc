/*
 * Copies the player's inventory into its save record through subscriptions. Initialize subscribes
 * to the stacks already held, then to adds and removals, and only then marks the controller
 * initialized. Stack amounts go through WatchStack: each value passes through OnSaveDataChanged to
 * the Store overload for its number type. Ids of unique items skip that path and are pushed or
 * erased directly, followed by Save. Dispose drops the subscriptions together with the set of
 * watched ids, so the two stay in step.
 */
#include "game/saving/InventorySaveDataController.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "inventory/items/SerializableSimpleInventoryItem.h"
#include "inventory/items/SimpleInventoryItem.h"
#include "platform/runtime/Exceptions.h"
#include "toolkit/big_numbers/PackedBigNumber.h"

namespace Halvex::Cragwight::Inventory {

namespace {

void Store(InventorySaveData& record, const std::string& id, std::int32_t amount) {
    record.IntStackableItemAmounts.Set(id, amount);
}

// Big numbers are packed and kept in a map of their own, so the T given to WatchStack alone
// decides where an amount lands.
void Store(InventorySaveData& record, const std::string& id, BigNumber amount) {
    record.BigNumberStackableItemAmounts.Set(id, BigNumbers::ToPackedBigNumber(amount));
}

}  // namespace

InventorySaveDataController::InventorySaveDataController(
    std::shared_ptr<InventorySaveData> saveData,
    std::shared_ptr<::Halvex::Inventory::IInventoryItemCollection> inventory)
    : SaveDataController(std::move(saveData)), inventory(std::move(inventory)) {
    if (!this->inventory) throw Platform::Runtime::ArgumentNullException("inventory");
}

template <class T>
void InventorySaveDataController::WatchStack(const std::string& id) {
    // Entered before subscribing, so OnItemAdded already finds the id and does not subscribe to
    // the same stack twice.
    subscribeStackableItemIds.insert(id);
    // The current amount comes at once, then every new one.
    disposables.Add(inventory->GetStackableItemAmount<T>(id)->Subscribe(
        [this, id](T amount) { OnSaveDataChanged(amount, [this, &id](T value) { Store(SaveData(), id, value); }); }));
}

void InventorySaveDataController::Initialize() {
    // Ids first: subscribing makes amounts, which must not change the maps
    // being walked.
    std::vector<std::string> bigNumberIds;
    for (const auto& stack : inventory->GetStackableItems<BigNumber>()) bigNumberIds.push_back(stack->Id());
    for (const std::string& id : bigNumberIds) WatchStack<BigNumber>(id);
    std::vector<std::string> intIds;
    for (const auto& stack : inventory->GetStackableItems<std::int32_t>()) intIds.push_back(stack->Id());
    for (const std::string& id : intIds) WatchStack<std::int32_t>(id);

    disposables.Add(inventory->ObserveAdd()->Subscribe(
        [this](const ::Halvex::Inventory::InventoryItemEvent& added) { OnItemAdded(added.Item); }));
    disposables.Add(inventory->ObserveRemove()->Subscribe(
        [this](const ::Halvex::Inventory::InventoryItemEvent& removed) { OnItemRemoved(removed.Item); }));
    SetIsInitialized(true);
}

void InventorySaveDataController::OnItemAdded(const ::Halvex::Inventory::InventoryItemPtr& item) {
    // Removal does not take an id out of the set, so a stack that leaves and comes back is still
    // watched by its first subscription.
    if (!item || subscribeStackableItemIds.contains(item->Id())) return;
    if (dynamic_cast<const ::Halvex::Inventory::IStackableInventoryItem<BigNumber>*>(item.get())) {
        WatchStack<BigNumber>(item->Id());
    } else if (dynamic_cast<const ::Halvex::Inventory::IStackableInventoryItem<std::int32_t>*>(item.get())) {
        WatchStack<std::int32_t>(item->Id());
    } else if (dynamic_cast<const ::Halvex::Inventory::SimpleInventoryItem*>(item.get()) ||
               dynamic_cast<const ::Halvex::Inventory::SerializableSimpleInventoryItem*>(item.get())) {
        // An item that is neither of the two stack types nor one of these two simple types reaches
        // no branch: nothing is stored or signalled for it.
        SaveData().SimpleInventoryItemIds.push_back(item->Id());
        Save();
    }
}

void InventorySaveDataController::OnItemRemoved(const ::Halvex::Inventory::InventoryItemPtr& item) {
    // An authored unique item leaves its id behind, as the record always did.
    if (item && dynamic_cast<const ::Halvex::Inventory::SimpleInventoryItem*>(item.get())) {
        std::vector<std::string>& ids = SaveData().SimpleInventoryItemIds;
        // Erases one entry per removal, the earliest: with ids a, b, a, removing a leaves b, a.
        if (const auto found = std::find(ids.begin(), ids.end(), item->Id()); found != ids.end()) ids.erase(found);
    }
    Save();
}

void InventorySaveDataController::Dispose() {
    SetIsInitialized(false);
    disposables.Clear();
    // An id left here would make OnItemAdded skip a stack that no subscription follows any more.
    subscribeStackableItemIds.clear();
}

}  // namespace Halvex::Cragwight::Inventory

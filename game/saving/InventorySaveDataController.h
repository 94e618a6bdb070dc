#pragma once

#include <memory>
#include <string>
#include <unordered_set>

#include "core/lifecycle/IInitializable.h"
#include "core/saving/SaveDataController.h"
#include "game/save_records/InventorySaveData.h"
#include "inventory/collection/IInventoryItemCollection.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/runtime/IDisposable.h"

namespace Halvex::Cragwight::Inventory {

// Mirrors the player inventory into its save record: the amount of every
// int and BigNumber stack (an entry stays once made, a stack spent to
// nothing is stored as 0), and the ids of the unique items, one entry per
// add. Float stacks are not saved.
//
// Signals a change once when initialized, on every new amount of a watched
// stack, when a stack id is first watched, when a unique item is added and
// on every removal.
class InventorySaveDataController final : public ::Halvex::Saving::SaveDataController<InventorySaveData>,
                                          public virtual IInitializable,
                                          public virtual Platform::Runtime::IDisposable {
public:
    InventorySaveDataController(std::shared_ptr<InventorySaveData> saveData,
                                std::shared_ptr<::Halvex::Inventory::IInventoryItemCollection> inventory);

    void Initialize() override;
    void Dispose() override;

private:
    template <class T>
    void WatchStack(const std::string& id);
    void OnItemAdded(const ::Halvex::Inventory::InventoryItemPtr& item);
    void OnItemRemoved(const ::Halvex::Inventory::InventoryItemPtr& item);

    std::shared_ptr<::Halvex::Inventory::IInventoryItemCollection> inventory;
    Platform::Reactive::CompositeDisposable disposables;
    // The stack ids whose amounts are watched.
    std::unordered_set<std::string> subscribeStackableItemIds;
};

}  // namespace Halvex::Cragwight::Inventory

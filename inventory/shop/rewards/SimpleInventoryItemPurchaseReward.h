/*
 * Adds one item to the inventory under the reward's id, building a new item object from the stored
 * item id at each grant, and then raises an event; the work is done within the call, so the
 * returned task is already complete.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "inventory/collection/IInventoryItemCollection.h"
#include "inventory/items/SimpleInventoryItem.h"
#include "inventory/shop/rewards/IPurchaseReward.h"
#include "platform/reactive/Event.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::Shop {

// A unique item. Granting one the player already holds fails with the
// inventory's error, and nothing is announced.
class SimpleInventoryItemPurchaseReward final : public IPurchaseReward {
public:
    SimpleInventoryItemPurchaseReward(std::shared_ptr<Inventory::IInventoryItemCollection> inventory,
                                      std::string itemId, std::string purchaseRewardId)
        : purchaseRewardId(std::move(purchaseRewardId)), inventory(std::move(inventory)), itemId(std::move(itemId)) {
        // The parameter of the same name has been moved from by now, so the test has to name the
        // member through this.
        if (!this->inventory) throw Platform::Runtime::ArgumentNullException("inventory");
    }

    Platform::Tasks::Task<void> GrantReward() override {
        inventory->Add(std::make_shared<const Inventory::SimpleInventoryItem>(itemId), purchaseRewardId);
        OnRewardGranted.Raise();
        return Platform::Tasks::CompletedTask();
    }

    const std::string& ItemId() const { return itemId; }

    // Raised without arguments once the add has returned; a listener that needs the id reads
    // ItemId.
    Platform::Reactive::Event<> OnRewardGranted;

private:
    std::string purchaseRewardId;
    std::shared_ptr<Inventory::IInventoryItemCollection> inventory;
    std::string itemId;
};

}  // namespace Halvex::Shop

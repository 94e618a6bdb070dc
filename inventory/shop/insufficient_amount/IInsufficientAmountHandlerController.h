#pragma once

#include <string>
#include <utility>
#include <vector>

#include "inventory/collection/InventoryItemEvent.h"
#include "inventory/items/StackableInventoryItem.h"
#include "inventory/shop/insufficient_amount/IInsufficientAmountHandler.h"
#include "inventory/shop/insufficient_amount/InsufficientAmountHandlerMode.h"
#include "platform/runtime/Object.h"
#include "platform/tasks/Task.h"

namespace Halvex::Inventory {

// Pays a cost from the player inventory; a cost the player cannot afford
// goes to the handler registered for the currency and the caller's key,
// which may open a pop-up and wait for the player. Every result is the
// payment's own: true only when the cost was taken.
class IInsufficientAmountHandlerController : public virtual Platform::Runtime::Object {
public:
    ~IInsufficientAmountHandlerController() override = default;

    // A stack of T of the id and amount.
    template <InventoryAmount T>
    Platform::Tasks::Task<bool> TryRemove(std::string itemId, T amount, std::string key, InventoryChangeReason sink,
                                          InsufficientAmountHandlerMode outOfCurrencyHandlerMode) {
        return TryRemove(StackableInventoryItem<T>::Make(std::move(itemId), amount), std::move(key), std::move(sink),
                         outOfCurrencyHandlerMode);
    }
    virtual Platform::Tasks::Task<bool> TryRemove(InventoryItemPtr item, std::string key, InventoryChangeReason sink,
                                                  InsufficientAmountHandlerMode outOfCurrencyHandlerMode) = 0;
    // The whole list or nothing.
    virtual Platform::Tasks::Task<bool> TryRemove(std::vector<InventoryItemPtr> items, std::string key,
                                                  InventoryChangeReason sink,
                                                  InsufficientAmountHandlerMode outOfCurrencyHandlerMode) = 0;

    // The handler under the id and then the key, or null.
    virtual InsufficientAmountHandlerPtr<float> GetFloatHandler(const std::string& itemId,
                                                                const std::string& key) const = 0;
    virtual InsufficientAmountHandlerPtr<std::int32_t> GetIntHandler(const std::string& itemId,
                                                                     const std::string& key) const = 0;
    virtual InsufficientAmountHandlerPtr<BigNumber> GetBigNumberHandler(const std::string& itemId,
                                                                        const std::string& key) const = 0;
};

}  // namespace Halvex::Inventory

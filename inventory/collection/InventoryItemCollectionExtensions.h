#pragma once

#include <string_view>

#include "inventory/collection/IReadOnlyInventoryItemCollection.h"
#include "inventory/items/InventoryAmounts.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/TypeName.h"

namespace Halvex::Inventory {

struct InventoryItemCollectionExtensions {
    // The sum of the amounts of the T stacks of the list whose id is
    // `itemId` (other items are skipped); zero for an empty list.
    // InvalidOperationException "Unsupported type {0}" for a T that is not
    // an amount type.
    template <class T>
    static T GetTotalAmount(InventoryItemSpan collection, std::string_view itemId) {
        if constexpr (InventoryAmount<T>) {
            T total = ZeroAmount<T>();
            for (const InventoryItemPtr& item : collection) {
                auto stack = std::dynamic_pointer_cast<const IStackableInventoryItem<T>>(item);
                if (stack && stack->Id() == itemId) total = InventoryAmounts::Plus(total, stack->Amount());
            }
            return total;
        } else {
            throw Platform::Runtime::InvalidOperationException("Unsupported type " + Platform::Runtime::FullName<T>());
        }
    }
};

}  // namespace Halvex::Inventory

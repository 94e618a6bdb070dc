#pragma once

#include <memory>

#include "inventory/items/IInventoryItem.h"

namespace Halvex::Inventory {

// An item with an amount of T (int, float or BigNumber; see InventoryAmount).
template <class T>
class IReadOnlyStackableInventoryItem : public virtual IInventoryItem {
public:
    virtual T Amount() const = 0;
};

// The stack kind the inventory recognises for T.
template <class T>
class IStackableInventoryItem : public virtual IReadOnlyStackableInventoryItem<T> {};

template <class T>
using StackableItemPtr = std::shared_ptr<const IStackableInventoryItem<T>>;

}  // namespace Halvex::Inventory

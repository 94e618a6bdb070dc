#pragma once

#include <memory>
#include <string>

#include "platform/runtime/Object.h"

namespace Halvex::Inventory {

// Anything the player can hold: a stack of an amount (int, float or
// BigNumber) or a unique item. Items are immutable once handed over, so every
// holder shares them through InventoryItemPtr and keeps a snapshot.
class IInventoryItem : public virtual Platform::Runtime::Object {
public:
    ~IInventoryItem() override = default;

    // The item id ("soft-currency").
    virtual const std::string& Id() const = 0;
    // The id of the item's presentation type; the item id for every item
    // type of the library.
    virtual const std::string& TypeId() const = 0;
};

using InventoryItemPtr = std::shared_ptr<const IInventoryItem>;

}  // namespace Halvex::Inventory

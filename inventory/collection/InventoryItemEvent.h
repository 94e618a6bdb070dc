#pragma once

#include <optional>
#include <string>

#include "inventory/items/IInventoryItem.h"

namespace Halvex::Inventory {

// Why an amount came or went: the faucet of an add, the sink of a removal.
// Free text; none (null) is what game code passes, the shop passes its option
// and reward ids, and the one-argument forms and Clear pass "".
using InventoryChangeReason = std::optional<std::string>;

// One add or removal as the inventory publishes it: an add carries the item
// as handed in (the increment, not the new total), a removal the item that
// was asked for (a unique item's removal carries the stored item).
struct InventoryItemEvent {
    InventoryItemPtr Item;
    InventoryChangeReason Reason;
};

}  // namespace Halvex::Inventory

#pragma once

#include "inventory/items/SerializableInventoryItemCollection.h"
#include "platform/runtime/Object.h"

namespace Halvex::Cragwight::Inventory {

// The items granted at every level start and reset (and on the first launch),
// the value of the StartingInventoryConfigReactiveAsset bound without a key:
//   {"kind": "StartingInventoryConfig", "StartingInventory": {"intItems": [{"Id": "currency-1", "Amount": 60}]}}
class StartingInventoryConfig final : public Platform::Runtime::Object {
public:
    Halvex::Inventory::SerializableInventoryItemCollection StartingInventory;

    void Read(Platform::Assets::FieldReader& reader);
};

}  // namespace Halvex::Cragwight::Inventory

#pragma once

#include <string>

#include "inventory/items/SerializableInventoryItemCollection.h"
#include "platform/runtime/Object.h"

namespace Halvex::Cragwight::Mine {

// A kind of gem a rock or the crystal beetle drops, the value of a
// CollectibleGemConfigReactiveAsset:
//   {"kind": "CollectibleGemConfig", "Id": "currency-3",
//    "Rewards": {"intItems": [{"Id": "currency-3", "Amount": 1}]}, "Sprite": "gems/fuel.png"}
// Id (the item id of the gem's kind; "currency-3" is the fuel gem collectors
// fetch first) is required.
class CollectibleGemConfig final : public Platform::Runtime::Object {
public:
    std::string Id;
    // Added to the inventory when a collector delivers the gem.
    Halvex::Inventory::SerializableInventoryItemCollection Rewards;
    // The picture, for the presentation.
    std::string Sprite;

    void Read(Platform::Assets::FieldReader& reader);
};

}  // namespace Halvex::Cragwight::Mine

#pragma once

#include <vector>

#include "inventory/items/SerializableInventoryItemCollection.h"
#include "platform/runtime/Object.h"

namespace Platform::Assets {
class FieldReader;
}

namespace Halvex::DailyLoginRewards {

// The rewards of the seven-day cycle, one item list per day in day order.
// Authored inline as the value of its reactive asset:
//   {"kind": "DailyLoginRewardsConfig",
//    "Rewards": [{"bigNumberItems": [{"Id": "soft-currency", "Amount": 100}]}, ...]}
// The cycle is seven days long, so seven lists are needed; any after the
// seventh are never reached.
class DailyLoginRewardsConfig final : public Platform::Runtime::Object {
public:
    std::vector<Inventory::SerializableInventoryItemCollection> Rewards;

    void Read(Platform::Assets::FieldReader& reader);
};

}  // namespace Halvex::DailyLoginRewards

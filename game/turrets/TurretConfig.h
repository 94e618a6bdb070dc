#pragma once

#include <string>

#include "game/defence/attacks/AttackConfig.h"
#include "inventory/items/SerializableInventoryItemCollection.h"
#include "platform/runtime/Object.h"

namespace Platform::Assets {
class FieldReader;
}

namespace Halvex::Cragwight::Turrets {

// One kind of turret, the value of a TurretConfigReactiveAsset whose Id is the
// turret id ("MachineGun", "Sniper", "FlameThrower"):
//   {"kind": "TurretConfig", "Id": "MachineGun", "Icon": "turrets/mg-icon.png",
//    "TurretSprite": "turrets/mg.png", "Cost": {"intItems": [{"Id": "currency-1", "Amount": 30}]},
//    "DisplayName": "Machine gun", "Description": "...",
//    "AttackConfig": {"Id": "MachineGun", "Damage": 2, "Range": 10, "AttacksPerSecond": 4,
//                     "ProjectileSpeed": 20, "PierceAmount": 0}}
// Id and AttackConfig are required.
class TurretConfig final : public Platform::Runtime::Object {
public:
    std::string Id;
    // Pictures, for the lists and the built turret.
    std::string Icon;
    std::string TurretSprite;
    Halvex::Inventory::SerializableInventoryItemCollection Cost;
    std::string DisplayName;
    std::string Description;
    Attacks::AttackConfig AttackConfig;

    void Read(Platform::Assets::FieldReader& reader);
};

}  // namespace Halvex::Cragwight::Turrets

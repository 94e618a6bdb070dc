#pragma once

#include <string>

#include "inventory/items/SerializableInventoryItemCollection.h"
#include "platform/runtime/Object.h"

namespace Platform::Assets {
class FieldReader;
}

namespace Halvex::Cragwight::Characters {

// What every worker kind shares. MinerCharacterConfig and
// CollectorCharacterConfig add their own fields; each is the value of its
// kind's reactive asset, and the start-up binds it as a CharacterConfig under
// "Miner" or "Collector":
//   {"kind": "MinerCharacterConfig", "Id": "Miner", "MovementSpeed": 2, "Health": 10,
//    "ProductionTimeMutliplier": 1, "Cost": {"intItems": [{"Id": "currency-1", "Amount": 25}]},
//    "Sprite": "workers/miner.png", "DisplayName": "Miner", "Description": "Digs marked rocks.",
//    "MiningDamage": 1, "MiningTicksPerSecond": 1.5}
// Id is required; MovementSpeed must be above 0 (a worker that cannot move
// never reaches its target, and its step time divides by the speed).
class CharacterConfig : public Platform::Runtime::Object {
public:
    std::string Id;
    // Cells per second.
    float MovementSpeed = 1;
    float Health = 1;
    // Spelt as the configurations spell it.
    float ProductionTimeMutliplier = 1;
    Halvex::Inventory::SerializableInventoryItemCollection Cost;
    std::string Sprite;
    std::string DisplayName;
    std::string Description;

    virtual void Read(Platform::Assets::FieldReader& reader);
};

class MinerCharacterConfig final : public CharacterConfig {
public:
    // Damage per hit.
    float MiningDamage = 1;
    // Hits per second; above 0.
    float MiningTicksPerSecond = 1;

    void Read(Platform::Assets::FieldReader& reader) override;
};

class CollectorCharacterConfig final : public CharacterConfig {
public:
    float CarryingMovementSpeedMultiplier = 1;

    void Read(Platform::Assets::FieldReader& reader) override;
};

}  // namespace Halvex::Cragwight::Characters

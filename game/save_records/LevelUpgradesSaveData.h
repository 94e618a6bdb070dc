#pragma once

#include <cstdint>
#include <string>

#include "platform/collections/SlotOrderedDictionary.h"
#include "platform/serialization/PackedMembers.h"

namespace Halvex::Cragwight::LevelUpgrades {

// Upgrade id -> upgrade level. Held by value, so it is never null: a stored
// null reads as empty.
struct LevelUpgradesSaveData {
    Platform::Collections::SlotOrderedDictionary<std::string, std::int32_t> LevelsPerId;

    static constexpr auto PackedMembers() {
        return Platform::Serialization::Members(&LevelUpgradesSaveData::LevelsPerId);
    }

    friend bool operator==(const LevelUpgradesSaveData&, const LevelUpgradesSaveData&) = default;
};

}  // namespace Halvex::Cragwight::LevelUpgrades

#pragma once

#include <cstdint>

#include "platform/serialization/PackedMembers.h"

namespace Halvex::Cragwight::Levels {

// The level reached. A new record holds 0, which the level controller treats
// as 1; a read raises anything below 1 to 1.
struct LevelSaveData {
    std::int32_t Level = 0;

    static constexpr auto PackedMembers() { return Platform::Serialization::Members(&LevelSaveData::Level); }
    void OnDeserialized() {
        if (Level < 1) Level = 1;
    }

    friend bool operator==(const LevelSaveData&, const LevelSaveData&) = default;
};

}  // namespace Halvex::Cragwight::Levels

/*
 * Holds four building ids as compile-time text; the deleted constructor keeps the struct a plain
 * scope for constants, never an object.
 */
#pragma once

namespace Halvex::Cragwight {

// Building config ids.
struct BuildingIds {
    BuildingIds() = delete;

    static constexpr const char* CharacterProduction = "CharacterProduction";
    static constexpr const char* Currency1Production = "Currency1Production";
    static constexpr const char* MinerSpeed = "MinerSpeed";
    static constexpr const char* CollectorSpeed = "CollectorSpeed";
};

}  // namespace Halvex::Cragwight

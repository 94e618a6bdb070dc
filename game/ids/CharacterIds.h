/*
 * Names two characters by constant text in a struct that cannot be instantiated.
 */
#pragma once

namespace Halvex::Cragwight {

struct CharacterIds {
    CharacterIds() = delete;

    static constexpr const char* Miner = "Miner";
    static constexpr const char* Collector = "Collector";
};

}  // namespace Halvex::Cragwight

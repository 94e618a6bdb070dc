#pragma once

#include <vector>

#include "game/levels/NightWaveConfig.h"
#include "game/mine/configs/MineConfig.h"

namespace Halvex::Cragwight::Levels {

// One level: its night waves (indexed by the day counter) and its mine, whose
// LevelUpCost is the price of the next level. At least one wave is required.
struct LevelConfig {
    std::vector<NightWaveConfig> NightWaves;
    Mine::MineConfig Mine;

    void Read(Platform::Assets::FieldReader& reader);
};

}  // namespace Halvex::Cragwight::Levels

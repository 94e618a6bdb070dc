#pragma once

#include <vector>

#include "game/levels/EnemySpawnConfig.h"
#include "platform/engine/ui/Vector2.h"

namespace Halvex::Cragwight::Levels {

// The monsters of one night:
//   {"EnemySpawns": [...], "ArrivalTimeRange": {"x": 8, "y": 16}, "SpawnXRange": {"x": -7, "y": 7}}
// A monster spawns at the height its speed covers in a time drawn from
// ArrivalTimeRange (seconds), at an x drawn from SpawnXRange.
struct NightWaveConfig {
    std::vector<EnemySpawnConfig> EnemySpawns;
    Platform::Engine::Vector2 ArrivalTimeRange;
    Platform::Engine::Vector2 SpawnXRange;

    void Read(Platform::Assets::FieldReader& reader);
};

}  // namespace Halvex::Cragwight::Levels

#pragma once

#include <memory>

#include "core/reactive_assets/ReadOnlyReactiveAsset.h"
#include "game/defence/enemies/EnemyConfig.h"

namespace Platform::Assets {
class FieldReader;
}

namespace Halvex::Cragwight::Levels {

// One kind of monster of a night wave: {"Enemy": {"ref": "enemies/Fast"},
// "SpawnCount": 4}. The asset's Id is the monster id the factory is asked
// for. Both fields are required; the count is not negative.
struct EnemySpawnConfig {
    std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<Enemies::EnemyConfig>> Enemy;
    int SpawnCount = 0;

    void Read(Platform::Assets::FieldReader& reader);
};

}  // namespace Halvex::Cragwight::Levels

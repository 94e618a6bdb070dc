/*
 * Reads the level and starting-inventory configuration from authored assets and registers the
 * kinds they are written under. The data nests: a collection holds levels, a level holds night
 * waves and a mine, and a wave holds enemy spawns. Rule violations are reported to the reader
 * under the field's name, not thrown here.
 */
#include "core/reactive_assets/AuthoredValue.h"
#include "game/levels/LevelCollectionConfigReactiveAsset.h"
#include "game/levels/LevelKinds.h"
#include "game/levels/StartingInventoryConfigReactiveAsset.h"
#include "platform/assets/FieldReader.h"

namespace Halvex::Cragwight::Levels {

using Platform::Assets::FieldReader;

void EnemySpawnConfig::Read(FieldReader& reader) {
    reader.ReadRequired("Enemy", Enemy);
    // Zero is accepted; -1 is reported.
    if (reader.ReadRequired("SpawnCount", SpawnCount) && SpawnCount < 0) {
        reader.Error("SpawnCount", "must not be negative");
    }
}

void NightWaveConfig::Read(FieldReader& reader) {
    // Optional, unlike the two ranges: a wave without spawns is allowed and has a total monster
    // count of 0.
    reader.Read("EnemySpawns", EnemySpawns);
    ReactiveAssets::AuthoredFields<Platform::Engine::Vector2> arrival{ArrivalTimeRange};
    reader.ReadRequired("ArrivalTimeRange", arrival);
    ReactiveAssets::AuthoredFields<Platform::Engine::Vector2> spawnX{SpawnXRange};
    reader.ReadRequired("SpawnXRange", spawnX);
}

void LevelConfig::Read(FieldReader& reader) {
    // The emptiness test runs only after a successful read, so a missing list does not also get
    // the message about an empty one.
    if (reader.ReadRequired("NightWaves", NightWaves) && NightWaves.empty()) {
        reader.Error("NightWaves", "must hold at least one wave");
    }
    reader.ReadRequired("Mine", Mine);
}

void LevelCollectionConfig::Read(FieldReader& reader) {
    if (reader.ReadRequired("Levels", Levels) && Levels.empty()) reader.Error("Levels", "must hold at least one level");
}

void RegisterLevelKinds(Platform::Assets::KindRegistry& kinds) {
    // The text is the name assets give in their "kind" field, so changing it breaks existing
    // assets.
    kinds.Register<LevelCollectionConfig>("LevelCollectionConfig");
    kinds.Register<LevelCollectionConfigReactiveAsset>("LevelCollectionConfigReactiveAsset");
    kinds.Register<Inventory::StartingInventoryConfig>("StartingInventoryConfig");
    kinds.Register<Inventory::StartingInventoryConfigReactiveAsset>("StartingInventoryConfigReactiveAsset");
}

}  // namespace Halvex::Cragwight::Levels

namespace Halvex::Cragwight::Inventory {

void StartingInventoryConfig::Read(Platform::Assets::FieldReader& reader) {
    // Optional, so leaving the field out is not reported as an error.
    reader.Read("StartingInventory", StartingInventory);
}

}  // namespace Halvex::Cragwight::Inventory

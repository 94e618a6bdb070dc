/*
 * Makes the pipeline upgrade config and its reactive asset loadable by registering each type under
 * a kind name; authored data refers to these strings, so they must not change alone.
 */
#include "game/upgrades/LevelUpgradeKinds.h"

#include "game/upgrades/ProcessingPipelineLevelUpgradeConfig.h"
#include "game/upgrades/ProcessingPipelineLevelUpgradeConfigReactiveAsset.h"

namespace Halvex::Cragwight::LevelUpgrades {

void RegisterLevelUpgradeKinds(Platform::Assets::KindRegistry& kinds) {
    kinds.Register<ProcessingPipelineLevelUpgradeConfig>("ProcessingPipelineLevelUpgradeConfig");
    kinds.Register<ProcessingPipelineLevelUpgradeConfigReactiveAsset>(
        "ProcessingPipelineLevelUpgradeConfigReactiveAsset");
}

}  // namespace Halvex::Cragwight::LevelUpgrades

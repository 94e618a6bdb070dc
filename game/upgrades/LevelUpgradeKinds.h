#pragma once

#include "platform/assets/KindRegistry.h"

namespace Halvex::Cragwight::LevelUpgrades {

// Registers "ProcessingPipelineLevelUpgradeConfig" and its keyed reactive
// asset "ProcessingPipelineLevelUpgradeConfigReactiveAsset".
void RegisterLevelUpgradeKinds(Platform::Assets::KindRegistry& kinds);

}  // namespace Halvex::Cragwight::LevelUpgrades

#pragma once

#include "core/reactive_assets/ReactiveAsset.h"
#include "game/upgrades/ProcessingPipelineLevelUpgradeConfig.h"

namespace Halvex::Cragwight::LevelUpgrades {

// One upgrade config under its key: the asset's Id is the upgrade's id (the
// income generator's id, "CiderCart") and its DefaultValue the config,
// authored inline: {"kind": "ProcessingPipelineLevelUpgradeConfigReactiveAsset",
// "Id": "CiderCart", "UseDefaultValue": true,
// "DefaultValue": {"kind": "ProcessingPipelineLevelUpgradeConfig", ...}}.
class ProcessingPipelineLevelUpgradeConfigReactiveAsset final
    : public ReactiveAssets::ReactiveAsset<ProcessingPipelineLevelUpgradeConfig> {};

}  // namespace Halvex::Cragwight::LevelUpgrades

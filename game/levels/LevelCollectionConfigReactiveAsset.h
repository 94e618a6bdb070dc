/*
 * Gives the level collection its own reactive asset type, adding nothing to the base template.
 */
#pragma once

#include "core/reactive_assets/ReactiveAsset.h"
#include "game/levels/LevelCollectionConfig.h"

namespace Halvex::Cragwight::Levels {

class LevelCollectionConfigReactiveAsset final : public ReactiveAssets::ReactiveAsset<LevelCollectionConfig> {};

}  // namespace Halvex::Cragwight::Levels

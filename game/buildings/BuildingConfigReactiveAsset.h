#pragma once

#include "core/reactive_assets/ReactiveAsset.h"
#include "game/buildings/BuildingConfig.h"

namespace Halvex::Cragwight::Buildings {

// A building config under its building id.
class BuildingConfigReactiveAsset final : public ReactiveAssets::ReactiveAsset<BuildingConfig> {};

}  // namespace Halvex::Cragwight::Buildings

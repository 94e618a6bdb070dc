/*
 * Names the reactive asset that carries a RockConfig as its own concrete type.
 */
#pragma once

#include "core/reactive_assets/ReactiveAsset.h"
#include "game/mine/configs/RockConfig.h"

namespace Halvex::Cragwight::Mine {

class RockConfigReactiveAsset final : public ReactiveAssets::ReactiveAsset<RockConfig> {};

}  // namespace Halvex::Cragwight::Mine

#pragma once

#include "core/reactive_assets/ReactiveAsset.h"
#include "game/defence/enemies/EnemyConfig.h"

namespace Halvex::Cragwight::Enemies {

// A monster kind under its id; night waves refer to these assets.
class EnemyConfigReactiveAsset final : public ReactiveAssets::ReactiveAsset<EnemyConfig> {};

}  // namespace Halvex::Cragwight::Enemies

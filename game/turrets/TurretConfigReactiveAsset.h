#pragma once

#include "core/reactive_assets/ReactiveAsset.h"
#include "game/turrets/TurretConfig.h"

namespace Halvex::Cragwight::Turrets {

// A turret config under its turret id.
class TurretConfigReactiveAsset final : public ReactiveAssets::ReactiveAsset<TurretConfig> {};

}  // namespace Halvex::Cragwight::Turrets

/*
 * Gives the player base config a concrete reactive asset type that can be registered.
 */
#pragma once

#include "core/reactive_assets/ReactiveAsset.h"
#include "game/defence/player/PlayerBaseConfig.h"

namespace Halvex::Cragwight::Player {

class PlayerBaseConfigReactiveAsset final : public ReactiveAssets::ReactiveAsset<PlayerBaseConfig> {};

}  // namespace Halvex::Cragwight::Player

#pragma once

#include "core/reactive_assets/ReactiveAsset.h"
#include "game/characters/CharacterConfig.h"

namespace Halvex::Cragwight::Characters {

// A worker config under its character id ("Miner", "Collector"). The value
// may be a MinerCharacterConfig or a CollectorCharacterConfig; the container
// binds it as a CharacterConfig, and the worker factory asks it for its kind.
class CharacterConfigReactiveAsset final : public ReactiveAssets::ReactiveAsset<CharacterConfig> {};

}  // namespace Halvex::Cragwight::Characters

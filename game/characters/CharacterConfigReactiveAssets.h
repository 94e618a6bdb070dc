#pragma once

#include "core/reactive_assets/ReactiveAsset.h"
#include "game/characters/CharacterConfig.h"

namespace Halvex::Cragwight::Characters {

// The miner's config, registered unkeyed; the start-up binds its value as a
// CharacterConfig under "Miner".
class MinerCharacterConfigReactiveAsset final : public ReactiveAssets::ReactiveAsset<MinerCharacterConfig> {};

// The collector's config, registered unkeyed; the start-up binds its value as
// a CharacterConfig under "Collector".
class CollectorCharacterConfigReactiveAsset final : public ReactiveAssets::ReactiveAsset<CollectorCharacterConfig> {};

}  // namespace Halvex::Cragwight::Characters

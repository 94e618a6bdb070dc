/*
 * Gives CrystalBeetleConfig a concrete reactive asset type, which can be registered as a kind.
 */
#pragma once

#include "core/reactive_assets/ReactiveAsset.h"
#include "game/mine/configs/CrystalBeetleConfig.h"

namespace Halvex::Cragwight::Mine {

class CrystalBeetleConfigReactiveAsset final : public ReactiveAssets::ReactiveAsset<CrystalBeetleConfig> {};

}  // namespace Halvex::Cragwight::Mine

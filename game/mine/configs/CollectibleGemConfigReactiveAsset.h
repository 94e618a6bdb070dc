/*
 * Gives CollectibleGemConfig a concrete reactive asset type, which can be registered as a kind.
 */
#pragma once

#include "core/reactive_assets/ReactiveAsset.h"
#include "game/mine/configs/CollectibleGemConfig.h"

namespace Halvex::Cragwight::Mine {

class CollectibleGemConfigReactiveAsset final : public ReactiveAssets::ReactiveAsset<CollectibleGemConfig> {};

}  // namespace Halvex::Cragwight::Mine

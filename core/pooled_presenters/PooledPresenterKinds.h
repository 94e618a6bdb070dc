#pragma once

#include "platform/assets/KindRegistry.h"

namespace Halvex::ReactiveAssets {

// Registers "PooledReactiveAssetReferenceComponentsManagerReactiveAsset" so
// data files can author it.
void RegisterPooledPresenterKinds(Platform::Assets::KindRegistry& kinds);

}  // namespace Halvex::ReactiveAssets

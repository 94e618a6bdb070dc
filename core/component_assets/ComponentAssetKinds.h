#pragma once

#include "platform/assets/KindRegistry.h"

namespace Halvex::ReactiveAssets {

// Registers "ParticlesReactiveAsset".
void RegisterComponentAssetKinds(Platform::Assets::KindRegistry& kinds);

}  // namespace Halvex::ReactiveAssets

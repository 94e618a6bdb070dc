#pragma once

#include "platform/assets/KindRegistry.h"

namespace Halvex::ReactiveAssets {

// Registers the basic assets of this library under their class names
// ("IntReactiveAsset", ...), so data files can author them.
void RegisterReactiveAssetKinds(Platform::Assets::KindRegistry& kinds);

}  // namespace Halvex::ReactiveAssets

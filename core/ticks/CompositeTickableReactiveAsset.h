#pragma once

#include "core/reactive_assets/ReactiveAsset.h"
#include "core/ticks/CompositeTickable.h"
#include "platform/assets/KindRegistry.h"

namespace Halvex::Ticks {

// The asset through which scene components reach the run's bound composite
// (the one registered with the empty Id receives it).
class CompositeTickableReactiveAsset final : public ReactiveAssets::ReactiveAsset<CompositeTickable> {};

// Registers "CompositeTickableReactiveAsset".
void RegisterTickAssetKinds(Platform::Assets::KindRegistry& kinds);

}  // namespace Halvex::Ticks

/*
 * Makes the composite's reactive asset known to the registry by its kind name.
 */
#include "core/ticks/CompositeTickableReactiveAsset.h"

namespace Halvex::Ticks {

void RegisterTickAssetKinds(Platform::Assets::KindRegistry& kinds) {
    kinds.Register<CompositeTickableReactiveAsset>("CompositeTickableReactiveAsset");
}

}  // namespace Halvex::Ticks

/*
 * Ties the particle-system asset type to the kind name under which the given registry knows it.
 */
#include "core/component_assets/ComponentAssetKinds.h"

#include "core/component_assets/ComponentSettingAssets.h"

namespace Halvex::ReactiveAssets {

void RegisterComponentAssetKinds(Platform::Assets::KindRegistry& kinds) {
    kinds.Register<ParticlesReactiveAsset>("ParticlesReactiveAsset");
}

}  // namespace Halvex::ReactiveAssets

/*
 * Ties the pooled manager's asset type to a fixed name in the registry the caller passes, keeping
 * no state itself.
 */
#include "core/pooled_presenters/PooledPresenterKinds.h"

#include "core/pooled_presenters/PooledReactiveAssetReferenceComponentsManager.h"

namespace Halvex::ReactiveAssets {

void RegisterPooledPresenterKinds(Platform::Assets::KindRegistry& kinds) {
    kinds.Register<PooledReactiveAssetReferenceComponentsManagerReactiveAsset>(
        "PooledReactiveAssetReferenceComponentsManagerReactiveAsset");
}

}  // namespace Halvex::ReactiveAssets

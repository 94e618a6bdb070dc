/*
 * Ties a registered name to the remote configuration asset type in the caller's registry; asset
 * lookups by kind depend on it.
 */
#include "integrations/remote_configs/RemoteConfigKinds.h"

#include "integrations/remote_configs/RemoteConfigProviderReactiveReactiveAsset.h"

namespace Halvex::RemoteConfigs {

void RegisterRemoteConfigKinds(Platform::Assets::KindRegistry& kinds) {
    kinds.Register<RemoteConfigProviderReactiveReactiveAsset>("RemoteConfigProviderReactiveReactiveAsset");
}

}  // namespace Halvex::RemoteConfigs

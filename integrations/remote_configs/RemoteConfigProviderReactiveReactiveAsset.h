/*
 * Gives the remote configuration provider interface a concrete reactive asset type that can be
 * registered by name.
 */
#pragma once

#include "core/reactive_assets/ReactiveAsset.h"
#include "integrations/remote_configs/IReactiveRemoteConfigProvider.h"

namespace Halvex::RemoteConfigs {

class RemoteConfigProviderReactiveReactiveAsset final
    : public ReactiveAssets::ReactiveAsset<IReactiveRemoteConfigProvider> {};

}  // namespace Halvex::RemoteConfigs

#pragma once

#include "platform/assets/KindRegistry.h"

namespace Halvex::RemoteConfigs {

// Registers "RemoteConfigProviderReactiveReactiveAsset".
void RegisterRemoteConfigKinds(Platform::Assets::KindRegistry& kinds);

}  // namespace Halvex::RemoteConfigs

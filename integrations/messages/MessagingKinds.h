#pragma once

#include "platform/assets/KindRegistry.h"

namespace Halvex::ServerClientMessaging {

// Registers "ServerClientMessageProviderReactiveAsset".
void RegisterMessagingKinds(Platform::Assets::KindRegistry& kinds);

}  // namespace Halvex::ServerClientMessaging

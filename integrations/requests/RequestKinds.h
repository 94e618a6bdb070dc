#pragma once

#include "platform/assets/KindRegistry.h"

namespace Halvex::Requests {

// Registers "RequestHandlerReactiveAsset".
void RegisterRequestKinds(Platform::Assets::KindRegistry& kinds);

}  // namespace Halvex::Requests

#pragma once

#include "platform/assets/KindRegistry.h"

namespace Halvex::MaxSDKAdapters {

// Registers "MaxSdkSettings".
void RegisterAdMediationKinds(Platform::Assets::KindRegistry& kinds);

}  // namespace Halvex::MaxSDKAdapters

#pragma once

#include "platform/assets/KindRegistry.h"

namespace Halvex::AcceptTermsOfService {

// Registers "AcceptTermsOfServiceControllerReactiveAsset".
void RegisterTermsOfServiceKinds(Platform::Assets::KindRegistry& kinds);

}  // namespace Halvex::AcceptTermsOfService

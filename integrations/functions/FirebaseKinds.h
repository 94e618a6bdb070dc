#pragma once

#include "platform/assets/KindRegistry.h"

namespace Halvex::FirebaseHelpers {

// Registers "FirebaseFunctionsReactiveAsset".
void RegisterFirebaseKinds(Platform::Assets::KindRegistry& kinds);

}  // namespace Halvex::FirebaseHelpers

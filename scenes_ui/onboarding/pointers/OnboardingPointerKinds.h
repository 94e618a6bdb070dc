#pragma once

#include "platform/assets/KindRegistry.h"

namespace Halvex::Onboarding {

// The pointer controller asset and the add and remove commands.
void RegisterOnboardingPointerKinds(Platform::Assets::KindRegistry& kinds);

}  // namespace Halvex::Onboarding

#pragma once

#include "platform/assets/KindRegistry.h"

namespace Halvex::Onboarding {

// The flow dictionary asset.
void RegisterOnboardingKinds(Platform::Assets::KindRegistry& kinds);

}  // namespace Halvex::Onboarding

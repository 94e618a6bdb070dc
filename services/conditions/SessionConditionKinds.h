#pragma once

#include "platform/assets/KindRegistry.h"

namespace Halvex::SessionManagement {

// Registers the session conditions "IsSessionCount" and
// "IsTimeSinceSessionStart".
void RegisterSessionConditionKinds(Platform::Assets::KindRegistry& kinds);

}  // namespace Halvex::SessionManagement

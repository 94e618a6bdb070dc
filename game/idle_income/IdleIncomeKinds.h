#pragma once

#include "platform/assets/KindRegistry.h"

namespace Halvex::Cragwight::IdleIncome {

// Registers "IdleIncomeConfig" (inline), "IdleIncomeConfigReactiveAsset" and
// "IdleIncomeControllerReactiveAsset".
void RegisterIdleIncomeKinds(Platform::Assets::KindRegistry& kinds);

}  // namespace Halvex::Cragwight::IdleIncome

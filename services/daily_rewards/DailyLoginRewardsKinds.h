#pragma once

#include "platform/assets/KindRegistry.h"

namespace Halvex::DailyLoginRewards {

// Registers "DailyLoginRewardsConfig" (inline), "DailyLoginRewardsConfigReactiveAsset" and
// "DailyLoginRewardsControllerReactiveAsset".
void RegisterDailyLoginRewardsKinds(Platform::Assets::KindRegistry& kinds);

}  // namespace Halvex::DailyLoginRewards

#pragma once

#include "core/reactive_assets/ReactiveAsset.h"
#include "services/daily_rewards/DailyLoginRewardsConfig.h"

namespace Halvex::DailyLoginRewards {

// The authored cycle the start-up builds the controller from.
class DailyLoginRewardsConfigReactiveAsset final : public ReactiveAssets::ReactiveAsset<DailyLoginRewardsConfig> {};

}  // namespace Halvex::DailyLoginRewards

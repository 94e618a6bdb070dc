#pragma once

#include "core/reactive_assets/ReactiveAsset.h"
#include "services/daily_rewards/IDailyLoginRewardsController.h"

namespace Halvex::DailyLoginRewards {

// How a presenter reaches the bound controller.
class DailyLoginRewardsControllerReactiveAsset final
    : public ReactiveAssets::ReactiveAsset<IDailyLoginRewardsController> {};

}  // namespace Halvex::DailyLoginRewards

/*
 * Makes the daily reward types known to a kind registry: the config itself, the asset for a config
 * and the asset for the controller, each under its own class name.
 */
#include "services/daily_rewards/DailyLoginRewardsKinds.h"

#include "services/daily_rewards/DailyLoginRewardsConfigReactiveAsset.h"
#include "services/daily_rewards/DailyLoginRewardsControllerReactiveAsset.h"

namespace Halvex::DailyLoginRewards {

void RegisterDailyLoginRewardsKinds(Platform::Assets::KindRegistry& kinds) {
    kinds.Register<DailyLoginRewardsConfig>("DailyLoginRewardsConfig");
    kinds.Register<DailyLoginRewardsConfigReactiveAsset>("DailyLoginRewardsConfigReactiveAsset");
    kinds.Register<DailyLoginRewardsControllerReactiveAsset>("DailyLoginRewardsControllerReactiveAsset");
}

}  // namespace Halvex::DailyLoginRewards

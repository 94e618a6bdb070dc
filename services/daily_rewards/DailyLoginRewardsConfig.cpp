/*
 * Fills the reward cycle from its authored form, through the single field "Rewards".
 */
#include "services/daily_rewards/DailyLoginRewardsConfig.h"

#include "platform/assets/FieldReader.h"

namespace Halvex::DailyLoginRewards {

void DailyLoginRewardsConfig::Read(Platform::Assets::FieldReader& reader) {
    reader.Read("Rewards", Rewards);
}

}  // namespace Halvex::DailyLoginRewards

#pragma once

#include <memory>

#include "core/lifecycle/IInitializable.h"
#include "core/saving/SaveDataController.h"
#include "game/save_records/DailyLoginRewardsSaveData.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/runtime/IDisposable.h"
#include "services/daily_rewards/IDailyLoginRewardsController.h"

namespace Halvex::DailyLoginRewards {

// Writes the cycle position and the time of the last claim into the save
// record whenever the position moves (a claim, or day one coming round
// after day seven), and signals the change.
//
// The time written is the controller's last claim, not the moment of the
// change: the move from day seven to day one at midnight is no claim, and
// stamping it would make a relaunch later that day find today already
// claimed.
class DailyLoginRewardsSaveDataController final : public Saving::SaveDataController<DailyLoginRewardsSaveData>,
                                                  public virtual IInitializable,
                                                  public virtual Platform::Runtime::IDisposable {
public:
    DailyLoginRewardsSaveDataController(std::shared_ptr<const IDailyLoginRewardsController> dailyRewardsController,
                                        std::shared_ptr<DailyLoginRewardsSaveData> saveData);

    // Follows the position from its next change on, then signals once.
    void Initialize() override;
    void Dispose() override;

private:
    std::shared_ptr<const IDailyLoginRewardsController> dailyRewardsController;
    Platform::Reactive::CompositeDisposable disposables;
};

}  // namespace Halvex::DailyLoginRewards

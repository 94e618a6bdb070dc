#include "services/daily_rewards/DailyLoginRewardsSaveDataController.h"

#include <utility>

#include "platform/reactive/Observable.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::DailyLoginRewards {

DailyLoginRewardsSaveDataController::DailyLoginRewardsSaveDataController(
    std::shared_ptr<const IDailyLoginRewardsController> dailyRewardsController,
    std::shared_ptr<DailyLoginRewardsSaveData> saveData)
    : SaveDataController(std::move(saveData)), dailyRewardsController(std::move(dailyRewardsController)) {
    if (!this->dailyRewardsController) throw Platform::Runtime::ArgumentNullException("dailyRewardsController");
}

void DailyLoginRewardsSaveDataController::Initialize() {
    // The value delivered while subscribing is what the record already holds
    // (or the wrap inside the controller's own start, which waits for the
    // next change), so it is skipped.
    disposables.Add(Platform::Reactive::Skip(dailyRewardsController->CurrentRewardIndex(), 1)
                        ->Subscribe([this](std::int32_t index) {
                            OnSaveDataChanged(index, [this](std::int32_t value) {
                                SaveData().CurrentRewardIndex = value;
                                SaveData().LastClaimedDate = dailyRewardsController->LastClaimedDate();
                            });
                        }));
    SetIsInitialized(true);
}

void DailyLoginRewardsSaveDataController::Dispose() {
    SetIsInitialized(false);
    disposables.Clear();
}

}  // namespace Halvex::DailyLoginRewards

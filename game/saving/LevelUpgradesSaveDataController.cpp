/*
 * Keeps each upgrade's level in the save record under the upgrade's id. The constructor makes the
 * subscriptions, Initialize only sets the flag, and Dispose ends them for good, since Initialize
 * does not subscribe again.
 */
#include "game/saving/LevelUpgradesSaveDataController.h"

#include <string>
#include <utility>

namespace Halvex::Cragwight::LevelUpgrades {

LevelUpgradesSaveDataController::LevelUpgradesSaveDataController(std::shared_ptr<LevelUpgradesSaveData> saveData,
                                                                 const std::vector<LevelUpgradePtr>& levelUpgrades)
    : SaveDataController(std::move(saveData)) {
    for (const LevelUpgradePtr& upgrade : levelUpgrades) {
        if (!upgrade) continue;
        // The callback owns a copy of the id, so it does not depend on the list passed in.
        disposables.Add(upgrade->CurrentLevel()->Subscribe([this, id = upgrade->Id()](std::int32_t level) {
            OnSaveDataChanged(level, [this, &id](std::int32_t value) { SaveData().LevelsPerId.Set(id, value); });
        }));
    }
}

void LevelUpgradesSaveDataController::Initialize() {
    SetIsInitialized(true);
}

void LevelUpgradesSaveDataController::Dispose() {
    disposables.Clear();
    SetIsInitialized(false);
}

}  // namespace Halvex::Cragwight::LevelUpgrades

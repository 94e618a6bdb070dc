#pragma once

#include <memory>
#include <vector>

#include "core/lifecycle/IInitializable.h"
#include "core/saving/SaveDataController.h"
#include "game/save_records/LevelUpgradesSaveData.h"
#include "game/upgrades/ILevelUpgrade.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/runtime/IDisposable.h"

namespace Halvex::Cragwight::LevelUpgrades {

// Mirrors every upgrade's level into its save record under the upgrade's id.
// It follows the upgrades from its construction (the values land in the
// record at once) but signals only once initialized: once then, and on every
// change of a level.
class LevelUpgradesSaveDataController final : public ::Halvex::Saving::SaveDataController<LevelUpgradesSaveData>,
                                              public virtual IInitializable,
                                              public virtual Platform::Runtime::IDisposable {
public:
    LevelUpgradesSaveDataController(std::shared_ptr<LevelUpgradesSaveData> saveData,
                                    const std::vector<LevelUpgradePtr>& levelUpgrades);

    void Initialize() override;
    void Dispose() override;

private:
    Platform::Reactive::CompositeDisposable disposables;
};

}  // namespace Halvex::Cragwight::LevelUpgrades

#include "game/upgrades/ILevelUpgradeExtensions.h"

#include <cstdint>
#include <utility>

#include "platform/reactive/Observable.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::Cragwight::LevelUpgrades {

namespace {
void Require(const LevelUpgradePtr& levelUpgrade) {
    if (!levelUpgrade) throw Platform::Runtime::ArgumentNullException("levelUpgrade");
}
}  // namespace

Platform::Reactive::ObservablePtr<bool> ILevelUpgradeExtensions::IsMaxLevel(const LevelUpgradePtr& levelUpgrade) {
    Require(levelUpgrade);
    return Platform::Reactive::Select(levelUpgrade->CurrentLevel(), [levelUpgrade](std::int32_t level) {
        return level >= levelUpgrade->MaxLevel()->Value();
    });
}

Platform::Reactive::ObservablePtr<std::vector<Halvex::Inventory::InventoryItemPtr>>
ILevelUpgradeExtensions::GetCostForNextLevel(const LevelUpgradePtr& levelUpgrade) {
    Require(levelUpgrade);
    return Platform::Reactive::CombineLatest(levelUpgrade->CurrentLevel(), levelUpgrade->MaxLevel(),
                                             [levelUpgrade](std::int32_t level, std::int32_t maxLevel) {
                                                 if (level >= maxLevel)
                                                     return std::vector<Halvex::Inventory::InventoryItemPtr>();
                                                 auto cost = levelUpgrade->GetCostForLevel(level + 1);
                                                 return std::vector<Halvex::Inventory::InventoryItemPtr>(cost.begin(),
                                                                                                         cost.end());
                                             });
}

Platform::Reactive::ObservablePtr<bool> ILevelUpgradeExtensions::CanAfford(
    const LevelUpgradePtr& levelUpgrade,
    std::shared_ptr<Halvex::Inventory::IReadOnlyInventoryItemCollection> inventory) {
    Require(levelUpgrade);
    if (!inventory) throw Platform::Runtime::ArgumentNullException("inventory");
    return Platform::Reactive::Select(levelUpgrade->CurrentLevel(),
                                      [levelUpgrade, inventory = std::move(inventory)](std::int32_t level) {
                                          return inventory->CanAfford(levelUpgrade->GetCostForLevel(level));
                                      });
}

}  // namespace Halvex::Cragwight::LevelUpgrades

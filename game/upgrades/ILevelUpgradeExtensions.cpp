/*
 * Derives display streams from an upgrade's level properties. Every function rejects a null
 * upgrade at the call, then maps level changes to a result. Where the mapping needs the upgrade
 * itself, it holds it weakly and yields an empty list or false once the upgrade is gone.
 */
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
    // The streams hold what they read, never the upgrade itself: a
    // subscription lives in the upgrade's level, and holding the upgrade
    // there would keep both alive for good.
    return Platform::Reactive::Select(
        levelUpgrade->CurrentLevel(),
        [maxLevel = levelUpgrade->MaxLevel()](std::int32_t level) { return level >= maxLevel->Value(); });
}

Platform::Reactive::ObservablePtr<std::vector<Halvex::Inventory::InventoryItemPtr>>
ILevelUpgradeExtensions::GetCostForNextLevel(const LevelUpgradePtr& levelUpgrade) {
    Require(levelUpgrade);
    return Platform::Reactive::CombineLatest(
        levelUpgrade->CurrentLevel(), levelUpgrade->MaxLevel(),
        [weak = std::weak_ptr<ILevelUpgrade>(levelUpgrade)](std::int32_t level, std::int32_t maxLevel) {
            const LevelUpgradePtr upgrade = weak.lock();
            // The level test comes before the lookup because GetCostForLevel throws past the
            // maximum. With a maximum of 4, level 2 yields the cost of level 3, and level 4 yields
            // an empty list instead of asking for level 5.
            if (!upgrade || level >= maxLevel) return std::vector<Halvex::Inventory::InventoryItemPtr>();
            auto cost = upgrade->GetCostForLevel(level + 1);
            // Copied into a vector so that the emitted list does not rely on storage the upgrade
            // may release.
            return std::vector<Halvex::Inventory::InventoryItemPtr>(cost.begin(), cost.end());
        });
}

Platform::Reactive::ObservablePtr<bool> ILevelUpgradeExtensions::CanAfford(
    const LevelUpgradePtr& levelUpgrade,
    std::shared_ptr<Halvex::Inventory::IReadOnlyInventoryItemCollection> inventory) {
    Require(levelUpgrade);
    if (!inventory) throw Platform::Runtime::ArgumentNullException("inventory");
    // The inventory is captured by shared pointer and lives at least as long as the mapping does,
    // while a released upgrade turns the result false.
    return Platform::Reactive::Select(
        levelUpgrade->CurrentLevel(),
        [weak = std::weak_ptr<ILevelUpgrade>(levelUpgrade), inventory = std::move(inventory)](std::int32_t level) {
            const LevelUpgradePtr upgrade = weak.lock();
            return upgrade && inventory->CanAfford(upgrade->GetCostForLevel(level));
        });
}

}  // namespace Halvex::Cragwight::LevelUpgrades

#pragma once

#include <memory>
#include <vector>

#include "game/upgrades/ILevelUpgrade.h"
#include "inventory/collection/IReadOnlyInventoryItemCollection.h"
#include "platform/reactive/IObservable.h"

namespace Halvex::Cragwight::LevelUpgrades {

// What the upgrade presenters show, as streams.
struct ILevelUpgradeExtensions {
    ILevelUpgradeExtensions() = delete;

    // Each level mapped to whether it is the maximum (read when mapping).
    static Platform::Reactive::ObservablePtr<bool> IsMaxLevel(const LevelUpgradePtr& levelUpgrade);
    // The cost of the level after the current one, or an empty list at the
    // maximum level, whenever the level or the maximum changes.
    static Platform::Reactive::ObservablePtr<std::vector<Halvex::Inventory::InventoryItemPtr>> GetCostForNextLevel(
        const LevelUpgradePtr& levelUpgrade);
    // Each level mapped to whether the inventory can pay the cost of that
    // level (the one already reached; TryUpgrade charges the next one).
    static Platform::Reactive::ObservablePtr<bool> CanAfford(
        const LevelUpgradePtr& levelUpgrade,
        std::shared_ptr<Halvex::Inventory::IReadOnlyInventoryItemCollection> inventory);
};

}  // namespace Halvex::Cragwight::LevelUpgrades

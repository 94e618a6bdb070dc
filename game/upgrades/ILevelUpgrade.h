#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "inventory/items/IInventoryItem.h"
#include "platform/reactive/IReadOnlyReactiveProperty.h"
#include "platform/runtime/Object.h"

namespace Halvex::Cragwight::LevelUpgrades {

// A persistent upgrade bought level by level with inventory items.
class ILevelUpgrade : public virtual Platform::Runtime::Object {
public:
    virtual const std::string& Id() const = 0;
    virtual Platform::Reactive::ReadOnlyReactivePropertyPtr<std::int32_t> CurrentLevel() const = 0;
    virtual Platform::Reactive::ReadOnlyReactivePropertyPtr<std::int32_t> MaxLevel() const = 0;
    // The price of reaching `level`; ArgumentOutOfRangeException naming
    // "level" outside 0..MaxLevel.
    virtual std::span<const Halvex::Inventory::InventoryItemPtr> GetCostForLevel(std::int32_t level) const = 0;
    // Pays the next level's cost and goes up one level; false at the maximum
    // level or when the inventory cannot pay (nothing changes then).
    virtual bool TryUpgrade() = 0;
    // Back to level 0; nothing is refunded.
    virtual void Reset() = 0;
};

using LevelUpgradePtr = std::shared_ptr<ILevelUpgrade>;

}  // namespace Halvex::Cragwight::LevelUpgrades

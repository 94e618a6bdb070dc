#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "core/lifecycle/IInitializable.h"
#include "game/pipelines/ProcessingPipelinesById.h"
#include "game/upgrades/ILevelUpgrade.h"
#include "game/upgrades/ProcessingPipelineLevelUpgradeConfig.h"
#include "inventory/collection/IInventoryItemCollection.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/runtime/IDisposable.h"

namespace Halvex::Cragwight::LevelUpgrades {

// An upgrade whose level picks, for each target pipeline, one configured
// value that its processor adds to or multiplies the pipeline's value by.
//
// The saved level is an index into the configured levels: one outside
// 0..MaxLevel (a damaged save, a configuration that lost levels) starts the
// upgrade at the nearest valid level and is logged as a warning, so no level
// ever indexes past the configuration.
class ProcessingPipelineLevelUpgrade final : public ILevelUpgrade,
                                             public IInitializable,
                                             public virtual Platform::Runtime::IDisposable {
public:
    ProcessingPipelineLevelUpgrade(std::string id, std::int32_t level,
                                   std::shared_ptr<const ProcessingPipelineLevelUpgradeConfig> config,
                                   std::shared_ptr<Halvex::Inventory::IInventoryItemCollection> inventory,
                                   BigNumberPipelinesById processingPipelines);

    const std::string& Id() const override { return id; }
    Platform::Reactive::ReadOnlyReactivePropertyPtr<std::int32_t> CurrentLevel() const override { return currentLevel; }
    Platform::Reactive::ReadOnlyReactivePropertyPtr<std::int32_t> MaxLevel() const override { return maxLevel; }
    std::span<const Halvex::Inventory::InventoryItemPtr> GetCostForLevel(std::int32_t level) const override;
    bool TryUpgrade() override;
    void Reset() override;

    // Adds one processor per target pipeline, re-run at every level change.
    void Initialize() override;
    // Withdraws those processors.
    void Dispose() override;

    const ProcessingPipelineLevelUpgradeConfig& Config() const { return *config; }

private:
    std::shared_ptr<const ProcessingPipelineLevelUpgradeConfig> config;
    std::shared_ptr<Halvex::Inventory::IInventoryItemCollection> inventory;
    BigNumberPipelinesById processingPipelines;
    std::shared_ptr<Platform::Reactive::ReactiveProperty<std::int32_t>> currentLevel;
    std::shared_ptr<Platform::Reactive::ReactiveProperty<std::int32_t>> maxLevel;
    std::string id;
    Platform::Reactive::CompositeDisposable disposables;
};

}  // namespace Halvex::Cragwight::LevelUpgrades

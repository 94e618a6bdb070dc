#pragma once

#include <memory>
#include <string>

#include "core/ticks/ITickable.h"
#include "game/income/IIncomeGenerator.h"
#include "inventory/collection/IInventoryItemCollection.h"
#include "platform/reactive/ReadOnlyReactiveProperty.h"
#include "platform/reactive/Subject.h"
#include "toolkit/pipelines/IProcessingPipeline.h"

namespace Halvex::Cragwight::IncomeGenerators {

// One generator: its payment and its payments per second are the two named
// pipelines ("Income-" + id and "IncomeFrequency-" + id), each processed from
// 0 and recomputed whenever the pipeline announces an update.
//
// Time is counted in whole milliseconds (every frame time and every interval
// rounded, halves away from zero), and at most one payment falls into a
// frame: time beyond one interval pays on the following frames. The
// accumulated time is neither saved nor reset by level resets.
class IncomeGenerator final : public IIncomeGenerator, public Ticks::ITickable {
public:
    using Pipeline = ProcessingPipelines::IProcessingPipeline<BigNumber>;

    IncomeGenerator(std::string id, LevelUpgrades::LevelUpgradePtr levelUpgrade,
                    std::shared_ptr<Pipeline> incomePipeline, std::shared_ptr<Pipeline> incomeFrequencyPipeline,
                    std::shared_ptr<Halvex::Inventory::IInventoryItemCollection> inventory);

    const std::string& Id() const override { return id; }
    const LevelUpgrades::LevelUpgradePtr& LevelUpgrade() const override { return levelUpgrade; }
    Platform::Runtime::TimeSpan TimeSinceLastIncomeTick() const override { return timeSinceLastIncomeTick; }
    Platform::Reactive::ObservablePtr<BigNumber> OnIncomeTick() const override { return onIncomeTick; }
    Platform::Reactive::ReadOnlyReactivePropertyPtr<BigNumber> IncomePerTick() const override { return incomePerTick; }
    Platform::Reactive::ReadOnlyReactivePropertyPtr<BigNumber> IncomeTicksPerSecond() const override {
        return incomeTicksPerSecond;
    }

    void Tick(float deltaTimeInSeconds) override;

private:
    std::shared_ptr<Halvex::Inventory::IInventoryItemCollection> inventory;
    std::string id;
    LevelUpgrades::LevelUpgradePtr levelUpgrade;
    Platform::Runtime::TimeSpan timeSinceLastIncomeTick;
    // Held so that they outlive the values that watch them.
    std::shared_ptr<Pipeline> incomePipeline;
    std::shared_ptr<Pipeline> incomeFrequencyPipeline;
    std::shared_ptr<Platform::Reactive::Subject<BigNumber>> onIncomeTick =
        std::make_shared<Platform::Reactive::Subject<BigNumber>>();
    std::shared_ptr<Platform::Reactive::ReadOnlyReactiveProperty<BigNumber>> incomePerTick;
    std::shared_ptr<Platform::Reactive::ReadOnlyReactiveProperty<BigNumber>> incomeTicksPerSecond;
};

}  // namespace Halvex::Cragwight::IncomeGenerators

/*
 * Turns frame time into soft-currency payments. The constructor derives two live values, payment
 * and rate, from the pipelines, and Tick reads them anew on each frame, so a changed rate applies
 * at once to the time already accumulated.
 */
#include "game/income/IncomeGenerator.h"

#include <optional>
#include <utility>

#include "game/ids/ItemIds.h"
#include "platform/runtime/Exceptions.h"
#include "toolkit/pipelines/ProcessingPipelineExtensions.h"

namespace Halvex::Cragwight::IncomeGenerators {

IncomeGenerator::IncomeGenerator(std::string id, LevelUpgrades::LevelUpgradePtr levelUpgrade,
                                 std::shared_ptr<Pipeline> incomePipeline,
                                 std::shared_ptr<Pipeline> incomeFrequencyPipeline,
                                 std::shared_ptr<Halvex::Inventory::IInventoryItemCollection> inventory)
    : inventory(std::move(inventory)),
      id(std::move(id)),
      levelUpgrade(std::move(levelUpgrade)),
      incomePipeline(std::move(incomePipeline)),
      incomeFrequencyPipeline(std::move(incomeFrequencyPipeline)) {
    // The this-> prefix matters in this body: the parameters share the members' names and have
    // been moved from.
    if (!this->inventory) throw Platform::Runtime::ArgumentNullException("inventory");
    incomePerTick = ProcessingPipelines::GetReadOnlyReactiveProperty(this->incomePipeline, BigNumber::Zero());
    incomeTicksPerSecond =
        ProcessingPipelines::GetReadOnlyReactiveProperty(this->incomeFrequencyPipeline, BigNumber::Zero());
}

void IncomeGenerator::Tick(float deltaTimeInSeconds) {
    const BigNumber rate = incomeTicksPerSecond->CurrentValue();
    // Leaves before the time is added, so a generator with no rate saves up no time, and the
    // division below never sees zero.
    if (rate == BigNumber::Zero()) return;
    timeSinceLastIncomeTick += Platform::Runtime::TimeSpan::FromSeconds(deltaTimeInSeconds);
    const float interval = (BigNumber(1) / rate).ToFloat();
    if (timeSinceLastIncomeTick.TotalSeconds() < static_cast<double>(interval)) return;
    // Subtracts one interval instead of clearing, which keeps the remainder: at rate 2 the
    // interval is 0.5 s, and 0.62 s accumulated leaves 0.12 s.
    timeSinceLastIncomeTick -= Platform::Runtime::TimeSpan::FromSeconds(interval);
    const BigNumber amount = incomePerTick->CurrentValue();
    inventory->Add<BigNumber>(ItemIds::Currencies::SoftCurrency, amount, std::nullopt);
    // Raised after the inventory call, so subscribers are told of a payment already added.
    onIncomeTick->OnNext(amount);
}

}  // namespace Halvex::Cragwight::IncomeGenerators

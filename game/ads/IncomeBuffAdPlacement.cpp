/*
 * Switches the income buff by adding one multiplying processor to the income pipeline and
 * disposing it again. OnActive keeps the processor's handle; OnInactive, the next OnActive or the
 * destructor disposes it, so the placement has at most one multiplier in force.
 */
#include "game/ads/IncomeBuffAdPlacement.h"

#include <utility>

#include "platform/reactive/Observable.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::Cragwight::AdPlacements {

IncomeBuffAdPlacement::IncomeBuffAdPlacement(
    std::shared_ptr<Ads::IRewardedAd> rewardedAd, std::shared_ptr<const IncomeBuffAdPlacementConfig> config,
    std::shared_ptr<ProcessingPipelines::IProcessingPipeline<BigNumber>> incomeProcessingPipeline)
    : ExtendableBuffAdPlacement(std::move(rewardedAd), config),
      incomeProcessingPipeline(std::move(incomeProcessingPipeline)),
      config(std::move(config)) {
    // The bare name is the constructor's parameter, already moved from, so the check must go
    // through this.
    if (!this->incomeProcessingPipeline) throw Platform::Runtime::ArgumentNullException("incomeProcessingPipeline");
}

IncomeBuffAdPlacement::~IncomeBuffAdPlacement() {
    // A buff still running when the placement goes takes its multiplier with
    // it.
    if (incomeMultiplierProcessor) incomeMultiplierProcessor->Dispose();
}

void IncomeBuffAdPlacement::OnActive() {
    // A repeated activation replaces the processor; otherwise two multipliers of 2 would stack to
    // 4.
    if (incomeMultiplierProcessor) incomeMultiplierProcessor->Dispose();
    const BigNumber multiplier(config->IncomeMultiplier);
    incomeMultiplierProcessor = incomeProcessingPipeline->AddProcessor(
        [multiplier](BigNumber value) { return value * multiplier; },
        Platform::Reactive::Empty<Platform::Runtime::Unit>(),
        ProcessingPipelines::IProcessingPipeline<>::PostAdditiveMultiplyPriority);
}

void IncomeBuffAdPlacement::OnInactive() {
    if (!incomeMultiplierProcessor) return;
    incomeMultiplierProcessor->Dispose();
    incomeMultiplierProcessor.reset();
}

}  // namespace Halvex::Cragwight::AdPlacements

#pragma once

#include <memory>

#include "game/ads/IIncomeBuffAdPlacement.h"
#include "game/ads/IncomeBuffAdPlacementConfig.h"
#include "platform/reactive/Disposable.h"
#include "services/ad_placements/ExtendableBuffAdPlacement.h"
#include "toolkit/big_numbers/BigNumber.h"
#include "toolkit/pipelines/IProcessingPipeline.h"

namespace Halvex::Cragwight::AdPlacements {

// While the buff runs, "GlobalIncome" multiplies by the config's
// IncomeMultiplier (a processor at the post-additive multiply priority).
// "GlobalIncome" is the last stage of every generator's income, so every
// payment made while the buff runs is multiplied; the change shows from the
// next payment on.
class IncomeBuffAdPlacement final : public ExtendableBuffAdPlacements::ExtendableBuffAdPlacement,
                                    public virtual IIncomeBuffAdPlacement {
public:
    IncomeBuffAdPlacement(
        std::shared_ptr<Ads::IRewardedAd> rewardedAd, std::shared_ptr<const IncomeBuffAdPlacementConfig> config,
        std::shared_ptr<ProcessingPipelines::IProcessingPipeline<BigNumber>> incomeProcessingPipeline);
    ~IncomeBuffAdPlacement() override;

protected:
    void OnActive() override;
    void OnInactive() override;

private:
    std::shared_ptr<ProcessingPipelines::IProcessingPipeline<BigNumber>> incomeProcessingPipeline;
    std::shared_ptr<const IncomeBuffAdPlacementConfig> config;
    Platform::Reactive::DisposablePtr incomeMultiplierProcessor;
};

}  // namespace Halvex::Cragwight::AdPlacements

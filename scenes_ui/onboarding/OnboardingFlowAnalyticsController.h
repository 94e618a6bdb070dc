#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/lifecycle/IInitializable.h"
#include "core/reactive_assets/ReadOnlyReactiveAsset.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/runtime/IDisposable.h"
#include "scenes_ui/onboarding/IOnboardingFlowController.h"
#include "services/analytics/IAnalyticsService.h"

namespace Halvex::Onboarding {

// Reports every flow that runs to its end as "onboarding_{0}_completed",
// {0} being the flow's numeric id. Flows that were complete before, or that
// complete themselves without running, report nothing.
class OnboardingFlowAnalyticsController final : public virtual IInitializable,
                                                public virtual Platform::Runtime::IDisposable {
public:
    using NumericIds = std::unordered_map<std::string, int>;

    // The service is the asset's value when Initialize runs.
    OnboardingFlowAnalyticsController(
        std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<Analytics::IAnalyticsService>> analyticsServiceAsset,
        std::vector<std::shared_ptr<IOnboardingFlowController>> flows, NumericIds onboardingFlowNumericIds);

    void Initialize() override;
    void Dispose() override;

    // "onboarding_3_completed" for 3.
    static std::string CompletedEventName(int numericId);

private:
    void OnFlowStarted(const std::shared_ptr<IOnboardingFlowController>& flow);

    std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<Analytics::IAnalyticsService>> analyticsServiceAsset;
    std::shared_ptr<Analytics::IAnalyticsService> analyticsService;
    std::vector<std::shared_ptr<IOnboardingFlowController>> onboardingFlows;
    const NumericIds onboardingFlowNumericIds;
    Platform::Reactive::CompositeDisposable disposables;
};

}  // namespace Halvex::Onboarding

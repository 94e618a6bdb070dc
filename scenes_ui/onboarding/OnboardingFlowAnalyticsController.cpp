/*
 * Logs an analytics event when a flow that was seen starting completes. Initialize reads the
 * service and subscribes to each flow's start; a start leads to OnFlowStarted, which looks up the
 * numeric id and only then watches that flow's completion. Start and completion subscriptions
 * share one collection.
 */
#include "scenes_ui/onboarding/OnboardingFlowAnalyticsController.h"

#include <utility>

#include "platform/reactive/Observable.h"
#include "platform/runtime/Exceptions.h"
#include "platform/text/CompositeFormat.h"

namespace Halvex::Onboarding {

OnboardingFlowAnalyticsController::OnboardingFlowAnalyticsController(
    std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<Analytics::IAnalyticsService>> analyticsServiceAsset,
    std::vector<std::shared_ptr<IOnboardingFlowController>> flows, NumericIds onboardingFlowNumericIds)
    : analyticsServiceAsset(std::move(analyticsServiceAsset)),
      onboardingFlows(std::move(flows)),
      onboardingFlowNumericIds(std::move(onboardingFlowNumericIds)) {
    for (const auto& flow : onboardingFlows) {
        if (!flow) throw Platform::Runtime::ArgumentNullException("flows");
    }
}

std::string OnboardingFlowAnalyticsController::CompletedEventName(int numericId) {
    return Platform::Text::Format("onboarding_{0}_completed", numericId);
}

void OnboardingFlowAnalyticsController::Initialize() {
    if (!analyticsServiceAsset) throw Platform::Runtime::NullReferenceException("No analytics service asset is set");
    // Read once, so a service given to the asset later is not picked up. A null value passes here
    // and fails only when a completion is about to be logged.
    analyticsService = analyticsServiceAsset->Value();
    for (const auto& flow : onboardingFlows) {
        // Held weakly: the subscription lives in the flow's own start event.
        std::weak_ptr<IOnboardingFlowController> weakFlow = flow;
        disposables.Add(flow->OnStarted()->Subscribe([this, weakFlow] {
            if (std::shared_ptr<IOnboardingFlowController> started = weakFlow.lock()) OnFlowStarted(started);
        }));
    }
}

void OnboardingFlowAnalyticsController::Dispose() {
    // Drops start and completion subscriptions alike, so a flow that completes afterwards logs
    // nothing.
    disposables.Clear();
}

void OnboardingFlowAnalyticsController::OnFlowStarted(const std::shared_ptr<IOnboardingFlowController>& flow) {
    // Thrown into the flow's run, which it ends before the first step.
    auto found = onboardingFlowNumericIds.find(flow->Id());
    if (found == onboardingFlowNumericIds.end())
        throw Platform::Runtime::KeyNotFoundException("No numeric id for the onboarding flow '" + flow->Id() + "'");
    const int numericId = found->second;
    // Subscribing delivers the current value first, which is false for a flow that has just
    // started. The filter drops it, and the later true logs, for example, "onboarding_7_completed"
    // for the id 7.
    disposables.Add(Platform::Reactive::Where(flow->IsCompleted(), [](bool isCompleted) {
                        return isCompleted;
                    })->Subscribe([this, numericId](bool) {
        if (!analyticsService) throw Platform::Runtime::NullReferenceException("No analytics service is bound");
        analyticsService->LogEvent(CompletedEventName(numericId));
    }));
}

}  // namespace Halvex::Onboarding

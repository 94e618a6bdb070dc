/*
 * Turns a flow's completion into the visibility of an object: when the model arrives, the flow is
 * looked up by its key and each completion value it reports switches the handler.
 */
#include "scenes_ui/onboarding/Presentation/OnboardingFlowActiveHandler.h"

#include "platform/runtime/Exceptions.h"

namespace Halvex::Onboarding::Presentation {

void OnboardingFlowActiveHandler::OnModelChanged(const std::shared_ptr<OnboardingFlowControllerDictionary>& flows) {
    const std::shared_ptr<IOnboardingFlowController>& flow = (*flows)[requiredOnboardingFlow];
    ModelSubscriptions().Add(flow->IsCompleted()->Subscribe([this](bool isCompleted) {
        if (!activeHandler) throw Platform::Runtime::NullReferenceException("The flow's active handler is not set");
        // Equality serves both modes: with activateOnCompletion false, an unfinished flow gives
        // false == false and shows the object.
        activeHandler->SetActive(isCompleted == activateOnCompletion);
    }));
}

}  // namespace Halvex::Onboarding::Presentation

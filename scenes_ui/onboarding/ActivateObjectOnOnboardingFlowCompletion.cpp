/*
 * Start finds the flow once and follows its completion: a false switches the object off, a true
 * switches it on and destroys this component, whose OnDestroy then drops the subscription.
 */
#include "scenes_ui/onboarding/ActivateObjectOnOnboardingFlowCompletion.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "scenes_ui/onboarding/OnboardingFlowLookup.h"

namespace Halvex::Onboarding {

void ActivateObjectOnOnboardingFlowCompletion::Start() {
    const auto flow = FindOnboardingFlow(onboardingFlowControllers, onboardingFlowKey);
    subscriptions.Add(flow->IsCompleted()->Subscribe([this](bool isCompleted) {
        GetGameObject().SetActive(isCompleted);
        if (isCompleted) GetEngine().Destroy(*this);
    }));
}

void ActivateObjectOnOnboardingFlowCompletion::OnDestroy() {
    subscriptions.Dispose();
}

}  // namespace Halvex::Onboarding

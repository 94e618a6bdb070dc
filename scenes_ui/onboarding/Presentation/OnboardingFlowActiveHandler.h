#pragma once

#include <memory>
#include <string>

#include "core/reactive_assets/ReactiveAssetReferenceComponent.h"
#include "platform/engine/Handle.h"
#include "scenes_ui/onboarding/OnboardingFlowControllerDictionary.h"
#include "toolkit/animations/ActiveHandler.h"

namespace Halvex::Onboarding::Presentation {

// Shows its object, animated, while a flow's completion equals
// activateOnCompletion, and hides it otherwise.
class OnboardingFlowActiveHandler
    : public ReactiveAssets::ReactiveAssetReferenceComponent<OnboardingFlowControllerDictionary> {
public:
    // --- Editor-set fields ---
    Platform::Engine::Handle<ActiveAnimations::ActiveHandler> activeHandler;
    std::string requiredOnboardingFlow;
    bool activateOnCompletion = false;

protected:
    void OnModelChanged(const std::shared_ptr<OnboardingFlowControllerDictionary>& flows) override;
};

}  // namespace Halvex::Onboarding::Presentation

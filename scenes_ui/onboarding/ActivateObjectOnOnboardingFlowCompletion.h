#pragma once

#include <memory>
#include <string>

#include "core/reactive_assets/ReadOnlyReactiveAsset.h"
#include "platform/engine/Component.h"
#include "platform/reactive/CompositeDisposable.h"
#include "scenes_ui/onboarding/OnboardingFlowControllerDictionary.h"

namespace Halvex::Onboarding {

// Keeps its object inactive until a flow completes, then leaves it active for
// good and removes itself.
class ActivateObjectOnOnboardingFlowCompletion : public Platform::Engine::Component {
public:
    // --- Editor-set fields ---
    std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<OnboardingFlowControllerDictionary>>
        onboardingFlowControllers;
    std::string onboardingFlowKey;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Platform::Reactive::CompositeDisposable subscriptions;
};

}  // namespace Halvex::Onboarding

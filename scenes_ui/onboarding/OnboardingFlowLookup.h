#pragma once

#include <memory>
#include <string>

#include "core/reactive_assets/ReadOnlyReactiveAsset.h"
#include "scenes_ui/onboarding/OnboardingFlowControllerDictionary.h"

namespace Halvex::Onboarding {

// The flow under `id` in the dictionary the asset holds now. A missing asset
// or dictionary is a null-reference error, a missing id a key-not-found error.
std::shared_ptr<IOnboardingFlowController> FindOnboardingFlow(
    const std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<OnboardingFlowControllerDictionary>>& flows,
    const std::string& id);

}  // namespace Halvex::Onboarding

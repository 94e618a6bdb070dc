#pragma once

#include "core/reactive_assets/ReactiveAsset.h"
#include "scenes_ui/onboarding/OnboardingFlowControllerDictionary.h"

namespace Halvex::Onboarding {

// How scene components find the flows. Nothing binds it in this system; the
// game that builds flows would.
class OnboardingFlowContollerDictionaryReactiveAsset final
    : public ReactiveAssets::ReactiveAsset<OnboardingFlowControllerDictionary> {};

}  // namespace Halvex::Onboarding

#pragma once

#include "core/reactive_assets/ReactiveAsset.h"
#include "scenes_ui/onboarding/pointers/OnboardingPointerController.h"

namespace Halvex::Onboarding {

// How commands and the presenter share one controller; the game decides
// which controller fills it.
class OnboardingPointerControllerReactiveAsset final
    : public ReactiveAssets::ReactiveAsset<OnboardingPointerController> {};

}  // namespace Halvex::Onboarding

/*
 * Makes the pointer asset and its two commands known to the asset registry by name.
 */
#include "scenes_ui/onboarding/pointers/OnboardingPointerKinds.h"

#include "scenes_ui/onboarding/pointers/AddOnboardingPointer.h"
#include "scenes_ui/onboarding/pointers/OnboardingPointerControllerReactiveAsset.h"

namespace Halvex::Onboarding {

void RegisterOnboardingPointerKinds(Platform::Assets::KindRegistry& kinds) {
    // The name is a separate string, so renaming the class leaves the registered name as it was.
    kinds.Register<OnboardingPointerControllerReactiveAsset>("OnboardingPointerControllerReactiveAsset");
    kinds.Register<AddOnboardingPointer>("AddOnboardingPointer");
    kinds.Register<RemoveOnboardingPointer>("RemoveOnboardingPointer");
}

}  // namespace Halvex::Onboarding

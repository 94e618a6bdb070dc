/*
 * Registers the flow dictionary asset class with the kind registry, under a string that repeats
 * the class name letter for letter.
 */
#include "scenes_ui/onboarding/OnboardingKinds.h"

#include "scenes_ui/onboarding/OnboardingFlowContollerDictionaryReactiveAsset.h"

namespace Halvex::Onboarding {

void RegisterOnboardingKinds(Platform::Assets::KindRegistry& kinds) {
    kinds.Register<OnboardingFlowContollerDictionaryReactiveAsset>("OnboardingFlowContollerDictionaryReactiveAsset");
}

}  // namespace Halvex::Onboarding

/*
 * Goes from the asset to its current dictionary and from there to the flow, with a separate error
 * for each missing link.
 */
#include "scenes_ui/onboarding/OnboardingFlowLookup.h"

#include "platform/runtime/Exceptions.h"

namespace Halvex::Onboarding {

std::shared_ptr<IOnboardingFlowController> FindOnboardingFlow(
    const std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<OnboardingFlowControllerDictionary>>& flows,
    const std::string& id) {
    if (!flows) throw Platform::Runtime::NullReferenceException("No onboarding flow dictionary asset is set");
    // Held locally so the dictionary outlives the copy of the returned reference.
    const std::shared_ptr<OnboardingFlowControllerDictionary> dictionary = flows->Value();
    if (!dictionary) throw Platform::Runtime::NullReferenceException("The onboarding flow dictionary holds no flows");
    return (*dictionary)[id];
}

}  // namespace Halvex::Onboarding

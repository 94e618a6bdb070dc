/*
 * Enters the controller's asset type in the caller's registry under a literal name, which renaming
 * the class would not change.
 */
#include "services/terms_of_service/TermsOfServiceKinds.h"

#include "services/terms_of_service/AcceptTermsOfServiceControllerReactiveAsset.h"

namespace Halvex::AcceptTermsOfService {

void RegisterTermsOfServiceKinds(Platform::Assets::KindRegistry& kinds) {
    kinds.Register<AcceptTermsOfServiceControllerReactiveAsset>("AcceptTermsOfServiceControllerReactiveAsset");
}

}  // namespace Halvex::AcceptTermsOfService

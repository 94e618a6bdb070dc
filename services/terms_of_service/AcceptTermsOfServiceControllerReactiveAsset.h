#pragma once

#include "core/reactive_assets/ReactiveAsset.h"
#include "services/terms_of_service/AcceptTermsOfServiceController.h"

namespace Halvex::AcceptTermsOfService {

// How the pop-ups reach the controller the start-up step binds.
class AcceptTermsOfServiceControllerReactiveAsset final
    : public ReactiveAssets::ReactiveAsset<AcceptTermsOfServiceController> {};

}  // namespace Halvex::AcceptTermsOfService

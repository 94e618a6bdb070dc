/*
 * Lets the registry know the rate-app controller's reactive asset, under a name equal to its class
 * name.
 */
#include "integrations/rate_app/RateAppKinds.h"

#include "integrations/rate_app/RateAppPopUpControllerReactiveAsset.h"

namespace Halvex::RateApp {

void RegisterRateAppKinds(Platform::Assets::KindRegistry& kinds) {
    kinds.Register<RateAppPopUpControllerReactiveAsset>("RateAppPopUpControllerReactiveAsset");
}

}  // namespace Halvex::RateApp

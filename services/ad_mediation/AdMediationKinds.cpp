/*
 * Ties the MaxSdkSettings type to the kind name it is registered under.
 */
#include "services/ad_mediation/AdMediationKinds.h"

#include "services/ad_mediation/MaxSdkSettings.h"

namespace Halvex::MaxSDKAdapters {

void RegisterAdMediationKinds(Platform::Assets::KindRegistry& kinds) {
    kinds.Register<MaxSdkSettings>("MaxSdkSettings");
}

}  // namespace Halvex::MaxSDKAdapters

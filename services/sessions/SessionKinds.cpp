/*
 * Makes the session provider's reactive asset known to a kind registry under its class name.
 */
#include "services/sessions/SessionKinds.h"

#include "services/sessions/SessionProviderReactiveAsset.h"

namespace Halvex::SessionManagement {

void RegisterSessionKinds(Platform::Assets::KindRegistry& kinds) {
    kinds.Register<SessionProviderReactiveAsset>("SessionProviderReactiveAsset");
}

}  // namespace Halvex::SessionManagement

/*
 * Makes the message provider's reactive asset known to the kind registry, under a name equal to
 * its class name.
 */
#include "integrations/messages/MessagingKinds.h"

#include "integrations/messages/ServerClientMessageProviderReactiveAsset.h"

namespace Halvex::ServerClientMessaging {

void RegisterMessagingKinds(Platform::Assets::KindRegistry& kinds) {
    kinds.Register<ServerClientMessageProviderReactiveAsset>("ServerClientMessageProviderReactiveAsset");
}

}  // namespace Halvex::ServerClientMessaging

/*
 * Gives the message provider interface its own concrete reactive asset type, adding no behaviour
 * to the base template.
 */
#pragma once

#include "core/reactive_assets/ReactiveAsset.h"
#include "integrations/messages/IServerClientMessageProvider.h"

namespace Halvex::ServerClientMessaging {

class ServerClientMessageProviderReactiveAsset final
    : public ReactiveAssets::ReactiveAsset<IServerClientMessageProvider> {};

}  // namespace Halvex::ServerClientMessaging

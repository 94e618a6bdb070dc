/*
 * Gives the reactive asset for an ISessionProvider a named type, adding no members.
 */
#pragma once

#include "core/reactive_assets/ReactiveAsset.h"
#include "services/sessions/ISessionProvider.h"

namespace Halvex::SessionManagement {

class SessionProviderReactiveAsset final : public ReactiveAssets::ReactiveAsset<ISessionProvider> {};

}  // namespace Halvex::SessionManagement

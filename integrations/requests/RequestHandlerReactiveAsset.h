/*
 * Gives the dictionary-based request handler a concrete reactive asset type, with nothing added.
 */
#pragma once

#include "core/reactive_assets/ReactiveAsset.h"
#include "integrations/requests/IRequestHandler.h"

namespace Halvex::Requests {

class RequestHandlerReactiveAsset final : public ReactiveAssets::ReactiveAsset<IRequestHandler<>> {};

}  // namespace Halvex::Requests

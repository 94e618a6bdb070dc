/*
 * Ties the request handler asset type to its registered name in the registry the caller passes.
 */
#include "integrations/requests/RequestKinds.h"

#include "integrations/requests/RequestHandlerReactiveAsset.h"

namespace Halvex::Requests {

void RegisterRequestKinds(Platform::Assets::KindRegistry& kinds) {
    kinds.Register<RequestHandlerReactiveAsset>("RequestHandlerReactiveAsset");
}

}  // namespace Halvex::Requests

/*
 * Gives the caller's registry the type behind one text name, which matches the class's own name
 * exactly.
 */
#include "integrations/functions/FirebaseKinds.h"

#include "integrations/functions/FirebaseFunctionsReactiveAsset.h"

namespace Halvex::FirebaseHelpers {

void RegisterFirebaseKinds(Platform::Assets::KindRegistry& kinds) {
    kinds.Register<FirebaseFunctionsReactiveAsset>("FirebaseFunctionsReactiveAsset");
}

}  // namespace Halvex::FirebaseHelpers

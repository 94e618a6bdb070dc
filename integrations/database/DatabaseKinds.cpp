/*
 * Ties the kind name of the reactive document asset to its C++ type in the given registry.
 */
#include "integrations/database/DatabaseKinds.h"

#include "integrations/database/ReactiveDatabaseDocumentReactiveAsset.h"

namespace Halvex::Database {

void RegisterDatabaseKinds(Platform::Assets::KindRegistry& kinds) {
    kinds.Register<ReactiveDatabaseDocumentReactiveAsset>("ReactiveDatabaseDocumentReactiveAsset");
}

}  // namespace Halvex::Database

#pragma once

#include "platform/assets/KindRegistry.h"

namespace Halvex::Database {

// Registers "ReactiveDatabaseDocumentReactiveAsset".
void RegisterDatabaseKinds(Platform::Assets::KindRegistry& kinds);

}  // namespace Halvex::Database

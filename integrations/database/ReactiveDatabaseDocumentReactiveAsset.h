#pragma once

#include "core/reactive_assets/ReactiveAsset.h"
#include "integrations/database/IReactiveDatabaseDocument.h"

namespace Halvex::Database {

// How scenes and start-up steps reach the bound cloud document.
class ReactiveDatabaseDocumentReactiveAsset final : public ReactiveAssets::ReactiveAsset<IReactiveDatabaseDocument> {};

}  // namespace Halvex::Database

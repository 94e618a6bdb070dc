#pragma once

#include "core/bootstrapping/BootstrapperAsset.h"
#include "game_presentation/startup/BootstrapProjectInternal.h"

namespace Halvex::Cragwight::Bootstrapping {

// The authored entry step of the game:
//   {"kind": "BootstrapProject", "Value": {"kind": "BootstrapProjectInternal", ...}}
class BootstrapProject final : public Halvex::Bootstrapping::BootstrapperAsset<BootstrapProjectInternal> {};

}  // namespace Halvex::Cragwight::Bootstrapping

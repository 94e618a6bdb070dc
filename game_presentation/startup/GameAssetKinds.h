#pragma once

#include <filesystem>

#include "platform/assets/KindRegistry.h"

namespace Halvex::Cragwight::Bootstrapping {

// The one place that registers every asset kind of the game with a
// database: each library's own registration function, then the start-up's
// kinds ("BootstrapProject", "BootstrapProjectInternal",
// "ProjectBootstrapRunner"). A new library with asset kinds adds its call
// here. Sprites and sounds are read relative to `assetRoot`.
void RegisterGameAssetKinds(Platform::Assets::KindRegistry& kinds, const std::filesystem::path& assetRoot);

}  // namespace Halvex::Cragwight::Bootstrapping

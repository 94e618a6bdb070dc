/*
 * Registers both the plain building config and the reactive asset that wraps one, so assets can
 * name either kind.
 */
#include "game/buildings/BuildingKinds.h"

#include "game/buildings/BuildingConfig.h"
#include "game/buildings/BuildingConfigReactiveAsset.h"

namespace Halvex::Cragwight::Buildings {

void RegisterBuildingKinds(Platform::Assets::KindRegistry& kinds) {
    kinds.Register<BuildingConfig>("BuildingConfig");
    kinds.Register<BuildingConfigReactiveAsset>("BuildingConfigReactiveAsset");
}

}  // namespace Halvex::Cragwight::Buildings

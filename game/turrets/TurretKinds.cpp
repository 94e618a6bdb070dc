/*
 * Ties the two turret asset types to the kind names used in authored data, which must stay in step
 * with it.
 */
#include "game/turrets/TurretKinds.h"

#include "game/turrets/TurretConfig.h"
#include "game/turrets/TurretConfigReactiveAsset.h"

namespace Halvex::Cragwight::Turrets {

void RegisterTurretKinds(Platform::Assets::KindRegistry& kinds) {
    kinds.Register<TurretConfig>("TurretConfig");
    kinds.Register<TurretConfigReactiveAsset>("TurretConfigReactiveAsset");
}

}  // namespace Halvex::Cragwight::Turrets

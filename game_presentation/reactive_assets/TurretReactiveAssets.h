#pragma once

#include "core/reactive_assets/ReactiveAsset.h"
#include "game/pooling/ModelPresenterTemplate.h"
#include "game/turrets/ITurret.h"
#include "game/turrets/ITurretCollectionController.h"
#include "game/turrets/TurretBulletOrigins.h"
#include "game/turrets/TurretConfigReactiveAsset.h"

namespace Halvex::Cragwight::Turrets {

// The muzzle of every turret slot, bound under "AllTurretBulletOrigins".
class AllTurretBulletOrigins final : public ReactiveAssets::ReactiveAsset<TurretBulletOrigins> {};
class TurretCollectionControllerReactiveAsset final
    : public ReactiveAssets::ReactiveAsset<ITurretCollectionController> {};

}  // namespace Halvex::Cragwight::Turrets

namespace Halvex::Cragwight::Turrets::Presentation {

// One per turret id; the turret factory instantiates it for each new turret.
class TurretPresenterReactiveAsset final : public ReactiveAssets::ReactiveAsset<ModelPresenterTemplate<ITurret>> {};

}  // namespace Halvex::Cragwight::Turrets::Presentation

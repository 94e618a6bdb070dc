/*
 * Registers the enemy config and its reactive asset, each under a kind name equal to its class
 * name.
 */
#include "game/defence/enemies/EnemyKinds.h"

#include "game/defence/enemies/EnemyConfigReactiveAsset.h"

namespace Halvex::Cragwight::Enemies {

void RegisterEnemyKinds(Platform::Assets::KindRegistry& kinds) {
    kinds.Register<EnemyConfig>("EnemyConfig");
    kinds.Register<EnemyConfigReactiveAsset>("EnemyConfigReactiveAsset");
}

}  // namespace Halvex::Cragwight::Enemies

#pragma once

#include "core/reactive_assets/ReactiveAsset.h"
#include "game/defence/attacks/IAttackProjectile.h"
#include "game/defence/attacks/IAttackTarget.h"
#include "game/defence/enemies/EnemyConfigReactiveAsset.h"
#include "game/defence/enemies/IEnemy.h"
#include "game/defence/player/PlayerBaseConfigReactiveAsset.h"
#include "game/pooling/ModelPresenterTemplate.h"

namespace Halvex::Cragwight::Attacks {

// Filled under "PlayerBaseAttackTarget".
class AttackTargetReactiveAsset final : public ReactiveAssets::ReactiveAsset<IAttackTarget> {};
// One per attack id; the projectile factory instantiates it for each new shot.
class AttackProjectilePresenterReactiveAsset final
    : public ReactiveAssets::ReactiveAsset<ModelPresenterTemplate<IAttackProjectile>> {};

// The monster and base configs sit with their models.
using Enemies::EnemyConfigReactiveAsset;
using Player::PlayerBaseConfigReactiveAsset;

}  // namespace Halvex::Cragwight::Attacks

namespace Halvex::Cragwight::Attacks::Presentation {

// One per monster id; the monster factory instantiates it for each new monster.
class EnemyPresenterReactiveAsset final
    : public ReactiveAssets::ReactiveAsset<ModelPresenterTemplate<Enemies::IEnemy>> {};

}  // namespace Halvex::Cragwight::Attacks::Presentation

#pragma once

#include <memory>
#include <string>

#include "core/reactive_assets/BasicReactiveAssets.h"
#include "game/defence/attacks/IAttackProjectile.h"
#include "game/defence/enemies/IEnemy.h"
#include "game/pooling/ModelPresenterTemplate.h"
#include "game/turrets/ITurret.h"
#include "game_presentation/reactive_assets/AttackReactiveAssets.h"
#include "game_presentation/reactive_assets/TurretReactiveAssets.h"
#include "platform/engine/GameObject.h"

namespace Platform::Engine {
class PhysicsWorld2D;
}

namespace Halvex::Cragwight::Attacks::Presentation {

// The physics layers of the defence. Shots never meet shots: two shots
// crossing would each take the other for a wall.
struct DefenceLayers {
    static constexpr int Projectiles = 8;
    static constexpr int Targets = 9;

    // Sets the layer matrix; the projectile template does it when built.
    static void Configure(Platform::Engine::PhysicsWorld2D& world);
};

// How a shot looks and how big its trigger is.
struct ProjectileStyle {
    std::string sprite = "projectiles/bullet.png";
    float radius = 0.12f;
};

// How a monster looks: its sprite, the radius of its body's trigger and
// where its health bar floats.
struct EnemyStyle {
    std::string sprite = "monsters/fast.png";
    float radius = 0.4f;
    float barHeight = 0.6f;
};

// The styles of the shipped attacks ("BaseCannon", "MachineGun", "Sniper",
// "FlameThrower") and monsters ("Fast", "Big"); the default style for others.
ProjectileStyle ProjectileStyleOf(const std::string& attackId);
EnemyStyle EnemyStyleOf(const std::string& enemyId);

// A shot, bound under its attack id for the projectile factory: the root
// holds a Transform, a dynamic Rigidbody2D without gravity or turning, a
// trigger CircleCollider2D on the projectile layer, the SpriteRenderer and
// the AttackProjectilePresenter.
std::shared_ptr<ModelPresenterTemplate<IAttackProjectile>> MakeProjectileTemplate(const std::string& attackId,
                                                                                  ProjectileStyle style);
// A monster, bound under its monster id for the monster factory: the root
// holds a Transform, a kinematic Rigidbody2D, a trigger CircleCollider2D on
// the target layer and the EnemyPresenter; "Sprite" and the health bar
// ("Health") are children.
std::shared_ptr<ModelPresenterTemplate<Enemies::IEnemy>> MakeEnemyTemplate(const std::string& enemyId,
                                                                           EnemyStyle style);

}  // namespace Halvex::Cragwight::Attacks::Presentation

namespace Halvex::Cragwight::Turrets::Presentation {

// Where a turret's barrel ends, above the point it turns on.
struct TurretStyle {
    float muzzleHeight = 0.95f;
};
// The shipped turrets' barrels ("Sniper" is longer); the default for others.
TurretStyle TurretStyleOf(const std::string& turretId);

// A turret, bound under its turret id for the turret factory: the root holds
// a Transform, the barrel's SpriteRenderer (the config's TurretSprite) and
// the TurretPresenter, which publishes "Muzzle" (a child at the barrel's tip)
// into `bulletOrigins` ("AllTurretBulletOrigins"); "Mount" is the wall mount.
std::shared_ptr<ModelPresenterTemplate<ITurret>> MakeTurretTemplate(
    const std::string& turretId, std::shared_ptr<AllTurretBulletOrigins> bulletOrigins, TurretStyle style = {});

// Builds the turret slot `index` under `parent`: "Turret Slot <index>" with a
// Transform and a TurretSlotPresenter over `controller` (placed at the
// slot's position once the controller is bound), and a small world-space
// canvas "Build" whose button (turrets/slot-empty.png) opens the turret
// pop-up while the slot is empty.
Platform::Engine::GameObject& AddTurretSlot(Platform::Engine::GameObject& parent, int index,
                                            std::shared_ptr<TurretCollectionControllerReactiveAsset> controller);

}  // namespace Halvex::Cragwight::Turrets::Presentation

namespace Halvex::Cragwight::Buildings::Presentation {

// The slots the base's presenters use.
struct PlayerBaseSlots {
    // "PlayerBaseAttackTarget".
    std::shared_ptr<Attacks::AttackTargetReactiveAsset> attackTarget;
    // "PlayerBaseBulletOriginLeft" and "PlayerBaseBulletOriginRight".
    std::shared_ptr<ReactiveAssets::TransformReactiveAsset> bulletOriginLeft;
    std::shared_ptr<ReactiveAssets::TransformReactiveAsset> bulletOriginRight;
};

// Builds the player base under `parent` at (0, 5): "Player Base" holds the
// PlayerBaseTurretPresenter and the AttackTargetPresenter (its health bar
// above the bunker), "Bunker" the building's sprite, "Cannon" the turning
// twin cannon with "Muzzle Left" and "Muzzle Right" at its barrels' tips.
Platform::Engine::GameObject& AddPlayerBase(Platform::Engine::GameObject& parent, const PlayerBaseSlots& slots);

}  // namespace Halvex::Cragwight::Buildings::Presentation

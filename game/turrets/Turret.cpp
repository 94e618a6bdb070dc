/*
 * Builds a turret with its gun and switches it between active and pooled. Create ties the two
 * together, OnSpawned places and activates the turret, Tick passes time to the gun while it is
 * active, and Dispose deactivates it and hands it back through the stored callback.
 */
#include "game/turrets/Turret.h"

#include <utility>

#include "platform/runtime/Exceptions.h"

namespace Halvex::Cragwight::Turrets {

std::shared_ptr<Turret> Turret::Create(
    int index, std::shared_ptr<const TurretConfig> config,
    std::shared_ptr<Attacks::AttackController::ProjectileFactory> spawnProjectileFactory,
    std::shared_ptr<const Attacks::AttackTargetSet> attackTargets,
    Attacks::AttackController::BulletOrigin bulletOrigin) {
    auto turret = std::make_shared<Turret>(Key{}, index, std::move(config));
    // The gun needs a pointer to a turret that already exists, hence the second step. The pointer
    // is weak because the turret owns the gun, and a strong one would keep both alive for ever.
    turret->attackController = std::make_shared<Attacks::AttackController>(
        std::move(spawnProjectileFactory),
        Attacks::AttackTargetView(std::move(attackTargets), Attacks::AttackTargetType::Monster),
        std::weak_ptr<Attacks::IAttackSource>(turret), std::move(bulletOrigin));
    return turret;
}

Turret::Turret(Key, int index, std::shared_ptr<const TurretConfig> config)
    : positionIndex(index), config(std::move(config)) {
    if (!this->config) throw Platform::Runtime::ArgumentNullException("config");
}

void Turret::OnSpawned(Platform::Engine::Vector2 newPosition, ReturnToPool newReturnToPool) {
    position = newPosition;
    returnToPool = std::move(newReturnToPool);
    isActive = true;
}

void Turret::Dispose() {
    isActive = false;
    // The pool receives a shared pointer to this same turret, which works only because Create made
    // it as a shared object.
    if (returnToPool) returnToPool(shared_from_this());
}

void Turret::Tick(float deltaTimeInSeconds) {
    if (isActive) attackController->Tick(deltaTimeInSeconds);
}

// Changes the index and the muzzle only; the position comes with the next OnSpawned.
void Turret::MoveToSlot(int index, Attacks::AttackController::BulletOrigin bulletOrigin) {
    positionIndex = index;
    attackController->SetBulletOrigin(std::move(bulletOrigin));
}

}  // namespace Halvex::Cragwight::Turrets

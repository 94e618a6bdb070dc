/*
 * Carries one shot through its life: OnSpawned loads it, Hit spends its pierce count, and Dispose,
 * called by Hit or from outside, deactivates it and gives it back.
 */
#include "game/defence/attacks/AttackProjectile.h"

#include <utility>

namespace Halvex::Cragwight::Attacks {

void AttackProjectile::OnSpawned(Platform::Engine::Vector2 sourcePosition, Platform::Engine::Vector2 velocity,
                                 std::shared_ptr<IAttackSource> attackSource, ReturnToPool returnToPool) {
    this->sourcePosition = sourcePosition;
    this->velocity = velocity;
    this->attackSource = std::move(attackSource);
    this->returnToPool = std::move(returnToPool);
    hits = 0;
    // Set last, so whoever reacts to the activation already reads the new position, velocity and
    // source.
    isActive->SetValue(true);
}

void AttackProjectile::Hit(IAttackTarget& target) {
    if (!isActive->CurrentValue()) return;
    std::shared_ptr<IAttackSource> source = attackSource.lock();
    if (!source) return;
    target.HealthController()->Damage(source->Damage());
    hits += 1;
    // With a PierceAmount of 2, hits 1 and 2 pass and the third disposes the projectile.
    if (hits > source->PierceAmount()) Dispose();
}

void AttackProjectile::Dispose() {
    isActive->SetValue(false);
    attackSource.reset();
    ReturnToPool callback = std::exchange(returnToPool, nullptr);
    if (callback) callback(shared_from_this());
}

}  // namespace Halvex::Cragwight::Attacks

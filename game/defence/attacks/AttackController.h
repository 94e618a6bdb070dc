#pragma once

#include <memory>
#include <vector>

#include "core/factories/IFactory.h"
#include "core/ticks/ITickable.h"
#include "game/defence/attacks/AttackTargetSet.h"
#include "game/defence/attacks/IAttackProjectile.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Transform.h"
#include "platform/reactive/IReadOnlyReactiveProperty.h"

namespace Halvex::Cragwight::Attacks {

// The gun of the base and of every turret: it keeps a target among the
// owner's attack targets, fires at its source's rate with a lead prediction
// and spawns one projectile per bullet origin. Ticked inside its owner's
// tick.
//
// A target out of range is never shot. The nearest-target search does not
// look at the range, so a newly chosen target may lie beyond it; the range is
// checked again before every shot, also for the several shots one long tick
// can hold. The shots due while the target is out of range are dropped (their
// time is used up), so none is saved up for a burst; the next tick drops the
// target anyway.
class AttackController final : public Ticks::ITickable {
public:
    using ProjectileFactory = Factories::IFactory<Platform::Engine::Vector2, Platform::Engine::Vector2,
                                                  std::shared_ptr<IAttackSource>, AttackProjectilePtr>;
    // A muzzle: the scene transform whose world position a projectile starts
    // from, published by the owner's presenter (absent until then).
    using BulletOrigin =
        Platform::Reactive::ReadOnlyReactivePropertyPtr<Platform::Engine::Handle<Platform::Engine::Transform>>;

    // `attackStatSource` is held weakly: the owner holds its controller, so
    // an owner makes itself shared first and its controller after.
    AttackController(std::shared_ptr<ProjectileFactory> spawnProjectileFactory, AttackTargetView attackTargets,
                     std::weak_ptr<IAttackSource> attackStatSource, BulletOrigin bulletOrigin);
    AttackController(std::shared_ptr<ProjectileFactory> spawnProjectileFactory, AttackTargetView attackTargets,
                     std::weak_ptr<IAttackSource> attackStatSource, std::vector<BulletOrigin> bulletOrigin);

    void Tick(float deltaTimeInSeconds) override;

    // The target being aimed at, or null; presenters read it to aim.
    const AttackTargetPtr& Target() const { return target; }
    float Damage() const;
    int PierceCount() const;
    float TimeSinceLastAttack() const { return timeSinceLastAttack; }

    // A turret taken from its pool fires from its new slot's muzzle.
    void SetBulletOrigin(BulletOrigin origin);

private:
    AttackTargetPtr FindNearestTarget(const IAttackSource& source) const;
    void AdvanceShotTimer(const std::shared_ptr<IAttackSource>& source, float deltaTimeInSeconds);
    void Attack(const std::shared_ptr<IAttackSource>& source, const IAttackTarget& targetToShoot);

    std::weak_ptr<IAttackSource> attackStatSource;
    AttackTargetView attackTargets;
    AttackTargetPtr target;
    std::shared_ptr<ProjectileFactory> spawnProjectileFactory;
    std::vector<BulletOrigin> bulletOrigin;
    float timeSinceLastAttack = 0;
};

}  // namespace Halvex::Cragwight::Attacks

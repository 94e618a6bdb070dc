/*
 * Turns tick time into shots at one target at a time. Tick keeps the current target while it lives
 * and is in range, or else picks the nearest living one, then hands the elapsed time to
 * AdvanceShotTimer. That method spends the stored time in whole intervals and calls Attack for
 * each shot due, which works out one lead-corrected velocity and asks the factory for a projectile
 * per muzzle. Stats are read from the source when used, not cached, and once the source is gone
 * Tick does nothing.
 */
#include "game/defence/attacks/AttackController.h"

#include <cmath>
#include <limits>
#include <utility>

#include "platform/runtime/Exceptions.h"

namespace Halvex::Cragwight::Attacks {

using Platform::Engine::Vector2;

namespace {

constexpr int LeadRefinements = 3;

bool IsAlive(const IAttackTarget& target) {
    return target.HealthController()->CurrentHealth() > 0.0f;
}

}  // namespace

AttackController::AttackController(std::shared_ptr<ProjectileFactory> spawnProjectileFactory,
                                   AttackTargetView attackTargets, std::weak_ptr<IAttackSource> attackStatSource,
                                   BulletOrigin bulletOrigin)
    : AttackController(std::move(spawnProjectileFactory), std::move(attackTargets), std::move(attackStatSource),
                       std::vector<BulletOrigin>{std::move(bulletOrigin)}) {}

AttackController::AttackController(std::shared_ptr<ProjectileFactory> spawnProjectileFactory,
                                   AttackTargetView attackTargets, std::weak_ptr<IAttackSource> attackStatSource,
                                   std::vector<BulletOrigin> bulletOrigin)
    : attackStatSource(std::move(attackStatSource)),
      attackTargets(std::move(attackTargets)),
      spawnProjectileFactory(std::move(spawnProjectileFactory)),
      bulletOrigin(std::move(bulletOrigin)) {
    // Checked on the members, because the parameters of the same names have already been moved
    // from.
    if (this->attackStatSource.expired()) throw Platform::Runtime::ArgumentNullException("attackStatSource");
    if (!this->spawnProjectileFactory) throw Platform::Runtime::ArgumentNullException("spawnProjectileFactory");
}

float AttackController::Damage() const {
    auto source = attackStatSource.lock();
    return source ? source->Damage() : 0.0f;
}

int AttackController::PierceCount() const {
    auto source = attackStatSource.lock();
    return source ? source->PierceAmount() : 0;
}

void AttackController::SetBulletOrigin(BulletOrigin origin) {
    // Replaces the whole list, so a controller built with several muzzles has just this one
    // afterwards.
    bulletOrigin.assign(1, std::move(origin));
}

void AttackController::Tick(float deltaTimeInSeconds) {
    std::shared_ptr<IAttackSource> source = attackStatSource.lock();
    if (!source) return;
    if (target) {
        if (!IsAlive(*target) || Vector2::Distance(target->Position(), source->Position()) > source->Range()) {
            target = nullptr;
        } else {
            AdvanceShotTimer(source, deltaTimeInSeconds);
            return;
        }
    }
    target = FindNearestTarget(*source);
    if (target) {
        // Starting from zero makes a new target wait a full interval: at 2 attacks per second and
        // ticks of 0.25 s, the first shot comes on the second tick, counting this one.
        timeSinceLastAttack = 0;
        AdvanceShotTimer(source, deltaTimeInSeconds);
    }
}

AttackTargetPtr AttackController::FindNearestTarget(const IAttackSource& source) const {
    AttackTargetPtr nearest;
    float nearestDistance = std::numeric_limits<float>::max();
    const Vector2 from = source.Position();
    attackTargets.ForEach([&](const AttackTargetPtr& candidate) {
        if (!IsAlive(*candidate)) return;
        const float distance = Vector2::Distance(candidate->Position(), from);
        // Strictly nearer, so of two targets at equal distance the one visited first stays.
        if (distance < nearestDistance) {
            nearest = candidate;
            nearestDistance = distance;
        }
    });
    return nearest;
}

void AttackController::AdvanceShotTimer(const std::shared_ptr<IAttackSource>& source, float deltaTimeInSeconds) {
    timeSinceLastAttack += deltaTimeInSeconds;
    const float rate = source->AttacksPerSecond();
    // A rate that is not above 0 never fires (its interval would never be
    // used up, or the loop would never end).
    if (!(rate > 0.0f)) return;
    const float interval = 1.0f / rate;
    // A copy: a shot may make the shared set drop the target.
    const AttackTargetPtr targetToShoot = target;
    // At 2 attacks per second the interval is 0.5 s, so 1.2 s of stored time gives two shots and
    // leaves 0.2 s for the next tick.
    while (timeSinceLastAttack >= interval) {
        if (Vector2::Distance(targetToShoot->Position(), source->Position()) > source->Range()) {
            // The shots due now are dropped, not saved up for a burst once
            // the target comes into range.
            timeSinceLastAttack = std::fmod(timeSinceLastAttack, interval);
            return;
        }
        timeSinceLastAttack -= interval;
        Attack(source, *targetToShoot);
    }
}

void AttackController::Attack(const std::shared_ptr<IAttackSource>& source, const IAttackTarget& targetToShoot) {
    const Vector2 from = source->Position();
    const float speed = source->ProjectileSpeed();
    Vector2 aim = targetToShoot.Position();
    // Each pass re-estimates the flight time to the last aim point. With the target 10 units away,
    // fleeing straight at 5 per second, and a projectile speed of 10, the aim point goes to 15,
    // 17.5 and 18.75 units, closing in on the true meeting point at 20.
    for (int i = 0; i < LeadRefinements; ++i) {
        const float travelTime = Vector2::Distance(from, aim) / speed;
        aim = targetToShoot.Position() + travelTime * targetToShoot.Velocity();
    }
    const Vector2 toAim = aim - from;
    const Vector2 direction = toAim.Normalized();
    const Vector2 velocity = direction * speed;
    Vector2 spawnPoint = from;
    // The muzzles share the velocity worked out from the source's position, so their shots fly
    // parallel.
    for (const BulletOrigin& origin : bulletOrigin) {
        if (origin) {
            if (Platform::Engine::Transform* transform = origin->Value().Get()) {
                const auto world = transform->Position();
                spawnPoint = Vector2{world.x, world.y};
            }
        }
        spawnProjectileFactory->Create(spawnPoint, velocity, source);
    }
}

}  // namespace Halvex::Cragwight::Attacks

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/defence/attacks/AttackController.h"
#include "game/defence/attacks/AttackProjectile.h"
#include "game/defence/health/HealthController.h"

namespace Halvex::Cragwight::Attacks::Testing {

using Platform::Engine::Vector2;

// A gun whose stats a test sets.
class TestSource final : public IAttackSource {
public:
    Vector2 position;
    std::string attackId = "Gun";
    float damage = 1;
    // Two attacks per second make an interval of 0.5 s, which the tick lengths in the controller
    // tests are built around.
    float attacksPerSecond = 2;
    float range = 10;
    float projectileSpeed = 10;
    int pierceAmount = 0;

    Vector2 Position() const override { return position; }
    const std::string& AttackId() const override { return attackId; }
    float Damage() const override { return damage; }
    float AttacksPerSecond() const override { return attacksPerSecond; }
    float Range() const override { return range; }
    float ProjectileSpeed() const override { return projectileSpeed; }
    int PierceAmount() const override { return pierceAmount; }
    AttackTargetType TargetType() const override { return AttackTargetType::Monster; }
};

// A target whose place, speed and health a test changes directly. A starting health of 0 gives one
// that is dead from the outset, and velocity is no constructor argument, so a test that needs a
// moving target assigns it afterwards.
class TestTarget final : public IAttackTarget {
public:
    explicit TestTarget(Vector2 position, float health = 10, AttackTargetType type = AttackTargetType::Monster)
        : position(position), type(type), health(std::make_shared<Health::HealthController>(health)) {}

    Vector2 position;
    Vector2 velocity;
    AttackTargetType type;
    Health::HealthControllerPtr health;

    Vector2 Position() const override { return position; }
    Vector2 Velocity() const override { return velocity; }
    AttackTargetType Type() const override { return type; }
    const Health::HealthControllerPtr& HealthController() const override { return health; }
};

// Records every projectile asked for.
class RecordingProjectiles final : public AttackController::ProjectileFactory {
public:
    // Holds plain copies of the launch values, so a record stays as it was whatever later happens
    // to the projectile.
    struct Shot {
        Vector2 position;
        Vector2 velocity;
    };
    std::vector<Shot> shots;

    // Forwards to the overload below, so a shot is recorded once whichever of the two is called.
    AttackProjectilePtr Create(Vector2 position, Vector2 velocity, std::shared_ptr<IAttackSource> source) override {
        Platform::Reactive::DisposablePtr ignored;
        return Create(position, velocity, std::move(source), ignored);
    }
    AttackProjectilePtr Create(Vector2 position, Vector2 velocity, std::shared_ptr<IAttackSource> source,
                               Platform::Reactive::DisposablePtr& disposable) override {
        shots.push_back({position, velocity});
        // The attack id has to be read here, before the next statement moves the source away and
        // leaves this pointer null.
        auto projectile = std::make_shared<AttackProjectile>(source->AttackId());
        projectile->OnSpawned(position, velocity, std::move(source), nullptr);
        // The disposable and the returned pointer share one projectile, so disposing the former
        // acts on the very object the caller holds.
        disposable = projectile;
        return projectile;
    }
};

}  // namespace Halvex::Cragwight::Attacks::Testing

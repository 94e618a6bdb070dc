#pragma once

#include <memory>

#include "core/ticks/ITickable.h"
#include "game/defence/enemies/IEnemy.h"

namespace Halvex::Cragwight::Enemies {

// A pooled night monster. It falls straight down until it is less than
// HeadForTargetDistance above (or below) its target's height, then flies at
// the target; within ImpactRange it damages the target once and kills
// itself. While dead it does not move.
class Enemy final : public IEnemy, public Ticks::ITickable, public std::enable_shared_from_this<Enemy> {
public:
    static constexpr float HeadForTargetDistance = 4;

    // The target is held weakly: it reaches its monsters through the shared
    // attack-target set.
    Enemy(std::shared_ptr<const EnemyConfig> config, std::weak_ptr<Attacks::IAttackTarget> target);

    const std::shared_ptr<const EnemyConfig>& Config() const override { return config; }
    Platform::Engine::Vector2 Position() const override { return position; }
    Platform::Engine::Vector2 Velocity() const override { return velocity; }
    Attacks::AttackTargetType Type() const override { return Attacks::AttackTargetType::Monster; }
    const Health::HealthControllerPtr& HealthController() const override { return healthController; }

    // Position, full health, the callback.
    void OnSpawned(Platform::Engine::Vector2 position, ReturnToPool returnToPool) override;
    void Tick(float deltaTimeInSeconds) override;
    // Back to the pool; a second dispose before the next spawn does nothing.
    void Dispose() override;

private:
    std::shared_ptr<const EnemyConfig> config;
    std::weak_ptr<Attacks::IAttackTarget> target;
    ReturnToPool returnToPool;
    Platform::Engine::Vector2 velocity;
    Health::HealthControllerPtr healthController;
    Platform::Engine::Vector2 position;
};

}  // namespace Halvex::Cragwight::Enemies

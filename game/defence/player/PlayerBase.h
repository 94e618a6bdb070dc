#pragma once

#include <memory>
#include <vector>

#include "core/ticks/ITickable.h"
#include "game/defence/attacks/AttackController.h"
#include "game/defence/attacks/IAttackSource.h"
#include "game/defence/attacks/IAttackTarget.h"
#include "game/defence/player/PlayerBaseConfig.h"
#include "game/levels/ILevelController.h"
#include "platform/runtime/IDisposable.h"

namespace Halvex::Cragwight::Player {

// The player base at (0, 5): the monsters' target, whose health decides game
// over, and the gun that shoots the monsters of the shared attack targets.
// Every level reset heals it. Made through Create, since its gun holds it
// as the attack source.
class PlayerBase final : public Attacks::IAttackTarget,
                         public Attacks::IAttackSource,
                         public Ticks::ITickable,
                         public Platform::Runtime::IDisposable,
                         public std::enable_shared_from_this<PlayerBase> {
    struct Key {};

public:
    static constexpr Platform::Engine::Vector2 BasePosition{0.0f, 5.0f};

    // Subscribes to the level resets and makes the gun over the monsters of
    // `attackTargets`, firing from the origins in order.
    static std::shared_ptr<PlayerBase> Create(
        std::shared_ptr<const PlayerBaseConfig> config, const Levels::LevelControllerPtr& levelController,
        std::shared_ptr<const Attacks::AttackTargetSet> attackTargets,
        std::shared_ptr<Attacks::AttackController::ProjectileFactory> spawnProjectileFactory,
        std::vector<Attacks::AttackController::BulletOrigin> bulletOrigins);

    PlayerBase(Key, std::shared_ptr<const PlayerBaseConfig> config);

    const std::shared_ptr<const PlayerBaseConfig>& Config() const { return config; }
    const std::shared_ptr<Attacks::AttackController>& AttackController() const { return attackController; }

    Platform::Engine::Vector2 Position() const override { return BasePosition; }
    Platform::Engine::Vector2 Velocity() const override { return {}; }
    Attacks::AttackTargetType Type() const override { return Attacks::AttackTargetType::Player; }
    const Health::HealthControllerPtr& HealthController() const override { return healthController; }

    const std::string& AttackId() const override { return config->AttackConfig.Id; }
    float Damage() const override { return config->AttackConfig.Damage; }
    float AttacksPerSecond() const override { return config->AttackConfig.AttacksPerSecond; }
    float Range() const override { return config->AttackConfig.Range; }
    float ProjectileSpeed() const override { return config->AttackConfig.ProjectileSpeed; }
    int PierceAmount() const override { return config->AttackConfig.PierceAmount; }
    Attacks::AttackTargetType TargetType() const override { return Attacks::AttackTargetType::Monster; }

    void Tick(float deltaTimeInSeconds) override;
    // Ends the reset subscription.
    void Dispose() override;

private:
    std::shared_ptr<const PlayerBaseConfig> config;
    std::shared_ptr<Attacks::AttackController> attackController;
    Health::HealthControllerPtr healthController;
    Platform::Reactive::DisposablePtr resetSubscription;
};

}  // namespace Halvex::Cragwight::Player

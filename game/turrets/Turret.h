#pragma once

#include <memory>
#include <string>

#include "core/ticks/ITickable.h"
#include "game/defence/attacks/AttackTargetSet.h"
#include "game/turrets/ITurret.h"

namespace Halvex::Cragwight::Turrets {

// A pooled turret. Its gun shoots the monsters of the shared attack targets
// from the muzzle of its slot; a pooled turret built again in another slot
// takes that slot's index, position and muzzle. It is ticked from its
// creation on and does nothing while it waits in its pool. Made through
// Create, since its gun holds it as the attack source.
class Turret final : public ITurret, public Ticks::ITickable, public std::enable_shared_from_this<Turret> {
    struct Key {};

public:
    static std::shared_ptr<Turret> Create(
        int index, std::shared_ptr<const TurretConfig> config,
        std::shared_ptr<Attacks::AttackController::ProjectileFactory> spawnProjectileFactory,
        std::shared_ptr<const Attacks::AttackTargetSet> attackTargets,
        Attacks::AttackController::BulletOrigin bulletOrigin);

    Turret(Key, int index, std::shared_ptr<const TurretConfig> config);

    int PositionIndex() const override { return positionIndex; }
    const std::shared_ptr<const TurretConfig>& Config() const override { return config; }
    const std::shared_ptr<Attacks::AttackController>& AttackController() const override { return attackController; }
    void OnSpawned(Platform::Engine::Vector2 position, ReturnToPool returnToPool) override;
    // Inactive, back to the pool.
    void Dispose() override;
    void Tick(float deltaTimeInSeconds) override;

    // A pooled turret built into another slot.
    void MoveToSlot(int index, Attacks::AttackController::BulletOrigin bulletOrigin);
    bool IsActive() const { return isActive; }

    Platform::Engine::Vector2 Position() const override { return position; }
    const std::string& AttackId() const override { return config->AttackConfig.Id; }
    float Damage() const override { return config->AttackConfig.Damage; }
    float AttacksPerSecond() const override { return config->AttackConfig.AttacksPerSecond; }
    float Range() const override { return config->AttackConfig.Range; }
    float ProjectileSpeed() const override { return config->AttackConfig.ProjectileSpeed; }
    int PierceAmount() const override { return config->AttackConfig.PierceAmount; }
    Attacks::AttackTargetType TargetType() const override { return Attacks::AttackTargetType::Monster; }

private:
    int positionIndex;
    std::shared_ptr<const TurretConfig> config;
    std::shared_ptr<Attacks::AttackController> attackController;
    Platform::Engine::Vector2 position{};
    bool isActive = false;
    ReturnToPool returnToPool;
};

}  // namespace Halvex::Cragwight::Turrets

/*
 * Builds the player base in two steps: the constructor makes the health from the config, then
 * Create adds the reset subscription and the gun, which both refer back to the finished shared
 * object. Tick passes the time on to the gun, so it needs a base that came from Create.
 */
#include "game/defence/player/PlayerBase.h"

#include <utility>

#include "game/defence/health/HealthController.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::Cragwight::Player {

std::shared_ptr<PlayerBase> PlayerBase::Create(
    std::shared_ptr<const PlayerBaseConfig> config, const Levels::LevelControllerPtr& levelController,
    std::shared_ptr<const Attacks::AttackTargetSet> attackTargets,
    std::shared_ptr<Attacks::AttackController::ProjectileFactory> spawnProjectileFactory,
    std::vector<Attacks::AttackController::BulletOrigin> bulletOrigins) {
    if (!levelController) throw Platform::Runtime::ArgumentNullException("levelController");
    auto base = std::make_shared<PlayerBase>(Key{}, std::move(config));
    // The base owns the subscription, so a strong pointer in the handler would form a cycle and
    // keep the base alive.
    std::weak_ptr<PlayerBase> weak = base;
    base->resetSubscription = levelController->OnResetLevel()->Subscribe([weak](int) {
        if (auto alive = weak.lock()) alive->healthController->Reset();
    });
    base->attackController = std::make_shared<Attacks::AttackController>(
        std::move(spawnProjectileFactory),
        Attacks::AttackTargetView(std::move(attackTargets), Attacks::AttackTargetType::Monster),
        std::weak_ptr<Attacks::IAttackSource>(base), std::move(bulletOrigins));
    return base;
}

PlayerBase::PlayerBase(Key, std::shared_ptr<const PlayerBaseConfig> config) : config(std::move(config)) {
    // Tests the member, because the parameter of the same name has been moved from by now.
    if (!this->config) throw Platform::Runtime::ArgumentNullException("config");
    healthController = std::make_shared<Health::HealthController>(this->config->Health);
}

void PlayerBase::Tick(float deltaTimeInSeconds) {
    attackController->Tick(deltaTimeInSeconds);
}

void PlayerBase::Dispose() {
    if (resetSubscription) resetSubscription->Dispose();
}

}  // namespace Halvex::Cragwight::Player

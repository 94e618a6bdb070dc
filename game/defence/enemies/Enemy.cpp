/*
 * Moves a monster towards its target and settles the impact. Tick picks a velocity, applies it and
 * then tests the distance, so the impact falls in the same tick as the move that caused it. Dying
 * and going back to the pool are separate steps: Tick only deals damage to the health controllers,
 * while Dispose runs the callback given to OnSpawned.
 */
#include "game/defence/enemies/Enemy.h"

#include <cmath>
#include <limits>
#include <utility>

#include "game/defence/health/HealthController.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::Cragwight::Enemies {

using Platform::Engine::Vector2;

Enemy::Enemy(std::shared_ptr<const EnemyConfig> config, std::weak_ptr<Attacks::IAttackTarget> target)
    : config(std::move(config)), target(std::move(target)) {
    if (!this->config) throw Platform::Runtime::ArgumentNullException("config");
    healthController = std::make_shared<Health::HealthController>(this->config->Health);
}

void Enemy::OnSpawned(Vector2 position, ReturnToPool returnToPool) {
    this->position = position;
    // The controller is made once and kept across spawns, so a reused monster needs its health
    // restored here.
    healthController->Reset();
    this->returnToPool = std::move(returnToPool);
}

void Enemy::Tick(float deltaTimeInSeconds) {
    if (healthController->IsDead()) return;
    std::shared_ptr<Attacks::IAttackTarget> attacked = target.lock();
    if (!attacked) return;
    const float speed = config->MovementSpeed;
    const Vector2 targetPosition = attacked->Position();
    // With the target at height 0, a monster at 4 still falls straight down and one at 3.9 turns
    // towards it.
    if (std::fabs(targetPosition.y - position.y) < HeadForTargetDistance) {
        const Vector2 toTarget = targetPosition - position;
        const float distance = toTarget.Magnitude();
        // A monster on top of its target stands still, since dividing by a zero distance gives no
        // direction.
        velocity = distance <= 0.00001f ? Vector2{} : toTarget / distance * speed;
    } else {
        velocity = Vector2{0.0f, -speed};
    }
    position += velocity * deltaTimeInSeconds;
    if (Vector2::Distance(position, targetPosition) < config->ImpactRange) {
        attacked->HealthController()->Damage(config->ImpactDamage);
        healthController->Damage(std::numeric_limits<float>::max());
    }
}

void Enemy::Dispose() {
    ReturnToPool callback = std::exchange(returnToPool, nullptr);
    if (callback) callback(shared_from_this());
}

}  // namespace Halvex::Cragwight::Enemies

#pragma once

#include <memory>
#include <string>

#include "game/defence/attacks/IAttackProjectile.h"
#include "platform/reactive/ReactiveProperty.h"

namespace Halvex::Cragwight::Attacks {

// A pooled shot: it hits PierceAmount + 1 targets, then disposes itself.
// Its source is held weakly (a source owns the controller that reaches the
// pools holding its projectiles).
class AttackProjectile final : public IAttackProjectile, public std::enable_shared_from_this<AttackProjectile> {
public:
    explicit AttackProjectile(std::string attackId) : attackId(std::move(attackId)) {}

    const std::string& AttackId() const override { return attackId; }
    Platform::Engine::Vector2 SourcePosition() const override { return sourcePosition; }
    Platform::Engine::Vector2 Velocity() const override { return velocity; }
    std::shared_ptr<IAttackSource> AttackSource() const override { return attackSource.lock(); }
    const Platform::Reactive::ReadOnlyReactivePropertyPtr<bool>& IsActive() const override { return isActiveView; }

    void OnSpawned(Platform::Engine::Vector2 sourcePosition, Platform::Engine::Vector2 velocity,
                   std::shared_ptr<IAttackSource> attackSource, ReturnToPool returnToPool) override;
    // Damages the target by the source's Damage; past the pierce amount the
    // projectile is disposed. A hit on an inactive projectile does nothing:
    // its presenter may still report a touch in the frame it was disposed.
    void Hit(IAttackTarget& target) override;
    // Inactive, back to the pool; the callback is forgotten, so a second
    // dispose does nothing.
    void Dispose() override;

    int Hits() const { return hits; }

private:
    Platform::Engine::Vector2 sourcePosition;
    Platform::Engine::Vector2 velocity;
    // Weak: the source's own controller reaches the pools that hold this.
    std::weak_ptr<IAttackSource> attackSource;
    ReturnToPool returnToPool;
    std::string attackId;
    std::shared_ptr<Platform::Reactive::ReactiveProperty<bool>> isActive =
        std::make_shared<Platform::Reactive::ReactiveProperty<bool>>(false);
    Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> isActiveView = isActive;
    int hits = 0;
};

}  // namespace Halvex::Cragwight::Attacks

#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/defence/attacks/IAttackSource.h"
#include "game/defence/attacks/IAttackTarget.h"
#include "platform/reactive/IReadOnlyReactiveProperty.h"
#include "platform/runtime/IDisposable.h"

namespace Halvex::Cragwight::Attacks {

class IAttackProjectile;
using AttackProjectilePtr = std::shared_ptr<IAttackProjectile>;

// One shot. Its presenter flies it and reports what it touched through Hit;
// disposing it sends it back to its pool.
class IAttackProjectile : public virtual Platform::Runtime::IDisposable {
public:
    using ReturnToPool = std::function<void(const AttackProjectilePtr&)>;

    ~IAttackProjectile() override = default;

    virtual const std::string& AttackId() const = 0;
    virtual Platform::Engine::Vector2 SourcePosition() const = 0;
    virtual Platform::Engine::Vector2 Velocity() const = 0;
    // Null once the projectile is back in its pool (or its source is gone).
    virtual std::shared_ptr<IAttackSource> AttackSource() const = 0;
    virtual const Platform::Reactive::ReadOnlyReactivePropertyPtr<bool>& IsActive() const = 0;
    virtual void OnSpawned(Platform::Engine::Vector2 sourcePosition, Platform::Engine::Vector2 velocity,
                           std::shared_ptr<IAttackSource> attackSource, ReturnToPool returnToPool) = 0;
    virtual void Hit(IAttackTarget& target) = 0;
};

}  // namespace Halvex::Cragwight::Attacks

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/bootstrapping/ContainerFactory.h"
#include "core/factories/ContainerFactoryOf.h"
#include "game/defence/attacks/IAttackProjectile.h"
#include "game/pooling/ModelPresenters.h"
#include "platform/collections/SlotOrderedDictionary.h"

namespace Halvex::Cragwight::Attacks {

// Projectiles pooled per attack id. A new projectile gets the presenter
// template bound under its attack id (as a ModelPresenterTemplate),
// when there is one. The handle Create hands back is the projectile itself,
// so a shot allocates nothing once the pool holds enough projectiles.
class AttackProjectileFactory final
    : public Halvex::Bootstrapping::ContainerFactoryOf<Platform::Engine::Vector2, Platform::Engine::Vector2,
                                                       std::shared_ptr<IAttackSource>, AttackProjectilePtr> {
public:
    using ContainerFactoryOf::Create;
    AttackProjectilePtr Create(Platform::Engine::Vector2 position, Platform::Engine::Vector2 velocity,
                               std::shared_ptr<IAttackSource> source,
                               Platform::Reactive::DisposablePtr& disposable) override;

    // Projectiles waiting in the pool of an attack id.
    std::size_t PooledCount(const std::string& attackId) const;

private:
    using Pool = std::vector<AttackProjectilePtr>;

    Pool& PoolOf(const std::string& attackId);

    Platform::Collections::SlotOrderedDictionary<std::string, std::shared_ptr<Pool>> pools;
    ModelPresenters<IAttackProjectile> presenters;
};

}  // namespace Halvex::Cragwight::Attacks

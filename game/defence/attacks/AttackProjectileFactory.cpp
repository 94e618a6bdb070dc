/*
 * Hands out projectiles by attack id, reusing a waiting one before making another. Create gives
 * each spawn a callback that pushes the projectile back onto the pool of its id, so disposing the
 * projectile is what refills that pool. A presenter is requested only for a newly made projectile,
 * not on reuse.
 */
#include "game/defence/attacks/AttackProjectileFactory.h"

#include "game/defence/attacks/AttackProjectile.h"
#include "game/pooling/ModelPresenterTemplate.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::Cragwight::Attacks {

AttackProjectilePtr AttackProjectileFactory::Create(Platform::Engine::Vector2 position,
                                                    Platform::Engine::Vector2 velocity,
                                                    std::shared_ptr<IAttackSource> source,
                                                    Platform::Reactive::DisposablePtr& disposable) {
    if (!source) throw Platform::Runtime::ArgumentNullException("source");
    Pool& pool = PoolOf(source->AttackId());
    // The pool outlives its projectiles' callbacks: pools are never removed.
    auto pushBack = [&pool](const AttackProjectilePtr& projectile) { pool.push_back(projectile); };
    AttackProjectilePtr projectile;
    if (!pool.empty()) {
        projectile = std::move(pool.back());
        pool.pop_back();
        projectile->OnSpawned(position, velocity, std::move(source), pushBack);
    } else {
        // Copied before source is moved away, since the id is still needed for the presenter
        // lookup.
        const std::string attackId = source->AttackId();
        projectile = std::make_shared<AttackProjectile>(attackId);
        projectile->OnSpawned(position, velocity, std::move(source), pushBack);
        // Comes after OnSpawned, so the presenter is created for a projectile that is already
        // placed and active.
        if (HasValue<ModelPresenterTemplate<IAttackProjectile>>(attackId)) {
            presenters.Create(*Get<ModelPresenterTemplate<IAttackProjectile>>(attackId), projectile);
        }
    }
    disposable = projectile;
    return projectile;
}

std::size_t AttackProjectileFactory::PooledCount(const std::string& attackId) const {
    const std::shared_ptr<Pool>* pool = pools.Find(attackId);
    return pool == nullptr ? 0 : (*pool)->size();
}

AttackProjectileFactory::Pool& AttackProjectileFactory::PoolOf(const std::string& attackId) {
    std::shared_ptr<Pool>& pool = pools[attackId];
    // The pool sits behind a pointer, so references to it stay valid when the dictionary grows.
    if (!pool) pool = std::make_shared<Pool>();
    return *pool;
}

}  // namespace Halvex::Cragwight::Attacks

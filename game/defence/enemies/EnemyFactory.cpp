/*
 * Hands out monsters by id and takes them back through the callback it gives each spawn. Create
 * reuses a waiting monster or builds and wires a new one, and both paths then join the target set,
 * switch the presenter on and spawn. ReturnToPool undoes the first two steps before it stores the
 * monster.
 */
#include "game/defence/enemies/EnemyFactory.h"

#include <utility>

#include "core/ticks/CompositeTickable.h"
#include "game/defence/enemies/Enemy.h"
#include "game/ids/InjectionIds.h"
#include "game/pooling/ModelPresenterTemplate.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::Cragwight::Enemies {

EnemyFactory::EnemyFactory(std::shared_ptr<Attacks::AttackTargetSet> attackTargets)
    : attackTargets(std::move(attackTargets)) {
    if (!this->attackTargets) throw Platform::Runtime::ArgumentNullException("attackTargets");
}

EnemyPtr EnemyFactory::Create(std::string enemyId, Platform::Engine::Vector2 position,
                              Platform::Reactive::DisposablePtr& disposable) {
    Pool& pool = PoolOf(enemyId);
    EnemyPtr monster;
    if (!pool.empty()) {
        monster = std::move(pool.back());
        pool.pop_back();
    } else {
        auto made = std::make_shared<Enemy>(Get<EnemyConfig>(enemyId),
                                            Get<Attacks::IAttackTarget>(InjectionIds::PlayerBaseAttackTarget));
        monster = made;
        if (HasValue<ModelPresenterTemplate<IEnemy>>(enemyId)) {
            presenters.Create(*Get<ModelPresenterTemplate<IEnemy>>(enemyId), monster);
        }
        // Done once, when the monster is made: ReturnToPool does not take it out again, so a
        // reused monster needs no second Add.
        Get<Ticks::CompositeTickable>()->Add(made);
    }
    attackTargets->Add(monster);
    presenters.SetActive(monster.get(), true);
    // The callback captures this, so the factory must still exist when a spawned monster is
    // disposed.
    monster->OnSpawned(position, [this](const EnemyPtr& returned) { ReturnToPool(returned); });
    disposable = monster;
    return monster;
}

std::size_t EnemyFactory::PooledCount(const std::string& enemyId) const {
    const std::shared_ptr<Pool>* pool = pools.Find(enemyId);
    return pool == nullptr ? 0 : (*pool)->size();
}

EnemyFactory::Pool& EnemyFactory::PoolOf(const std::string& enemyId) {
    std::shared_ptr<Pool>& pool = pools[enemyId];
    if (!pool) pool = std::make_shared<Pool>();
    return *pool;
}

void EnemyFactory::ReturnToPool(const EnemyPtr& monster) {
    attackTargets->Remove(monster);
    presenters.SetActive(monster.get(), false);
    // The pool key here is the config's own Id, while Create looks up by enemyId. The two must
    // match, or a returned monster lands in a pool that Create does not search for that id.
    PoolOf(monster->Config()->Id).push_back(monster);
}

}  // namespace Halvex::Cragwight::Enemies

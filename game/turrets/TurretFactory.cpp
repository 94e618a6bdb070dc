/*
 * Hands out turrets from one pool per turret id and builds a new one only when that pool is empty.
 * Create spawns a turret with a callback that leads to ReturnToPool, which stores it again and
 * switches its presenter off until the next Create. Ticking and presenter are attached once, when
 * a turret is first built, so a reused one only has its slot, muzzle, position and active flag
 * renewed.
 */
#include "game/turrets/TurretFactory.h"

#include <utility>

#include "core/ticks/CompositeTickable.h"
#include "game/pooling/ModelPresenterTemplate.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::Cragwight::Turrets {

TurretFactory::TurretFactory(std::shared_ptr<const Attacks::AttackTargetSet> attackTargets,
                             std::shared_ptr<const TurretBulletOrigins> allTurretBulletOrigins)
    : attackTargets(std::move(attackTargets)), allTurretBulletOrigins(std::move(allTurretBulletOrigins)) {
    // The parameters have the members' names and are already moved from, hence null; without
    // this-> the checks would throw every time.
    if (!this->attackTargets) throw Platform::Runtime::ArgumentNullException("attackTargets");
    if (!this->allTurretBulletOrigins) throw Platform::Runtime::ArgumentNullException("allTurretBulletOrigins");
}

TurretPtr TurretFactory::Create(std::string id, int index, Platform::Engine::Vector2 position,
                                Platform::Reactive::DisposablePtr& handle) {
    Pool& pool = PoolOf(id);
    Attacks::AttackController::BulletOrigin origin = allTurretBulletOrigins->Get(index);
    std::shared_ptr<Turret> turret;
    // Captures the factory by raw pointer, so the factory must still exist whenever a spawned
    // turret is returned.
    auto returnToPool = [this](const TurretPtr& returned) { ReturnToPool(returned); };
    if (!pool.empty()) {
        turret = std::move(pool.back());
        pool.pop_back();
        // Slot and muzzle are replaced before the respawn, since the turret may have stood
        // elsewhere: one returned from slot 3 can come back at slot 7.
        turret->MoveToSlot(index, std::move(origin));
        turret->OnSpawned(position, std::move(returnToPool));
    } else {
        turret = Turret::Create(index, Get<TurretConfig>(id), Get<Attacks::AttackController::ProjectileFactory>(),
                                attackTargets, std::move(origin));
        // Spawned before its presenter gets it: the presenter places itself
        // at the turret's slot when it receives the model.
        turret->OnSpawned(position, std::move(returnToPool));
        if (HasValue<ModelPresenterTemplate<ITurret>>(id)) {
            activePresenters.Create(*Get<ModelPresenterTemplate<ITurret>>(id), TurretPtr(turret));
        }
        // Done only for new turrets; a pooled one was added when it was first built and would
        // otherwise be entered twice.
        Get<Ticks::CompositeTickable>()->Add(turret);
    }
    activePresenters.SetActive(turret.get(), true);
    handle = turret;
    return turret;
}

std::size_t TurretFactory::PooledCount(const std::string& id) const {
    // Looks up with Find because PoolOf would create an empty pool just for being asked.
    const std::shared_ptr<Pool>* pool = pools.Find(id);
    return pool == nullptr ? 0 : (*pool)->size();
}

TurretFactory::Pool& TurretFactory::PoolOf(const std::string& id) {
    std::shared_ptr<Pool>& pool = pools[id];
    if (!pool) pool = std::make_shared<Pool>();
    return *pool;
}

void TurretFactory::ReturnToPool(const TurretPtr& turret) {
    // Filed under the config's Id, whereas Create searches by the requested id, so a config must
    // be bound under its own Id for its turrets to be reused. The cast holds because only turrets
    // made by Create get this callback.
    PoolOf(turret->Config()->Id).push_back(std::static_pointer_cast<Turret>(turret));
    activePresenters.SetActive(turret.get(), false);
}

}  // namespace Halvex::Cragwight::Turrets

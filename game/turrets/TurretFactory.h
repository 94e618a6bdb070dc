#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/factories/ContainerFactoryOf.h"
#include "game/defence/attacks/AttackTargetSet.h"
#include "game/pooling/ModelPresenters.h"
#include "game/turrets/Turret.h"
#include "game/turrets/TurretBulletOrigins.h"
#include "platform/collections/SlotOrderedDictionary.h"

namespace Halvex::Cragwight::Turrets {

using ITurretFactory = Factories::IFactory<std::string, int, Platform::Engine::Vector2, TurretPtr>;

// Turrets pooled per turret id. A new turret takes its config from the
// TurretConfig bound under its id and the projectile factory bound in the
// container, joins the bound CompositeTickable for the whole run and gets the
// presenter template bound under its id (a ModelPresenterTemplate) when there is
// one. Every turret, new or pooled, fires from the muzzle of the slot it is
// built into. The handle is the turret itself.
class TurretFactory final
    : public Halvex::Bootstrapping::ContainerFactoryOf<std::string, int, Platform::Engine::Vector2, TurretPtr> {
public:
    TurretFactory(std::shared_ptr<const Attacks::AttackTargetSet> attackTargets,
                  std::shared_ptr<const TurretBulletOrigins> allTurretBulletOrigins);

    using ContainerFactoryOf::Create;
    TurretPtr Create(std::string id, int index, Platform::Engine::Vector2 position,
                     Platform::Reactive::DisposablePtr& handle) override;

    std::size_t PooledCount(const std::string& id) const;
    Platform::Engine::GameObject* PresenterOf(const ITurret& turret) const { return activePresenters.Find(&turret); }

private:
    using Pool = std::vector<std::shared_ptr<Turret>>;

    Pool& PoolOf(const std::string& id);
    void ReturnToPool(const TurretPtr& turret);

    Platform::Collections::SlotOrderedDictionary<std::string, std::shared_ptr<Pool>> pools;
    ModelPresenters<ITurret> activePresenters;
    std::shared_ptr<const Attacks::AttackTargetSet> attackTargets;
    std::shared_ptr<const TurretBulletOrigins> allTurretBulletOrigins;
};

}  // namespace Halvex::Cragwight::Turrets

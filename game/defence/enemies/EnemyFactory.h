#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/bootstrapping/ContainerFactory.h"
#include "core/factories/ContainerFactoryOf.h"
#include "game/defence/attacks/AttackTargetSet.h"
#include "game/defence/enemies/IEnemy.h"
#include "game/pooling/ModelPresenters.h"
#include "platform/collections/SlotOrderedDictionary.h"

namespace Halvex::Cragwight::Enemies {

// Night monsters pooled per monster id. A new monster takes its config from
// the EnemyConfig bound under its id and its target from the IAttackTarget
// bound under "PlayerBaseAttackTarget", joins the bound CompositeTickable for
// the whole run and gets the presenter template bound under its id (as a
// ModelPresenterTemplate) when there is one. A spawned monster is a
// member of the shared attack-target set until it goes back to its pool. The
// handle Create hands back is the monster itself.
class EnemyFactory final
    : public Halvex::Bootstrapping::ContainerFactoryOf<std::string, Platform::Engine::Vector2, EnemyPtr> {
public:
    explicit EnemyFactory(std::shared_ptr<Attacks::AttackTargetSet> attackTargets);

    using ContainerFactoryOf::Create;
    EnemyPtr Create(std::string enemyId, Platform::Engine::Vector2 position,
                    Platform::Reactive::DisposablePtr& disposable) override;

    std::size_t PooledCount(const std::string& enemyId) const;
    // The monster's presenter object, or null.
    Platform::Engine::GameObject* PresenterOf(const IEnemy& monster) const { return presenters.Find(&monster); }

private:
    using Pool = std::vector<EnemyPtr>;

    Pool& PoolOf(const std::string& enemyId);
    void ReturnToPool(const EnemyPtr& monster);

    Platform::Collections::SlotOrderedDictionary<std::string, std::shared_ptr<Pool>> pools;
    ModelPresenters<IEnemy> presenters;
    std::shared_ptr<Attacks::AttackTargetSet> attackTargets;
};

}  // namespace Halvex::Cragwight::Enemies

#pragma once

#include <memory>
#include <vector>

#include "core/bootstrapping/ContainerFactory.h"
#include "core/factories/ContainerFactoryOf.h"
#include "game/mine/ICollectibleGem.h"
#include "game/pooling/ModelPresenters.h"

namespace Halvex::Cragwight::Mine {

// Gems of every kind in one pool. A new gem gets the presenter template bound
// under PresenterTemplateKey (as a ModelPresenterTemplate<ICollectibleGem>), when
// there is one; the presenter follows IsActive, so the factory never shows or
// hides it. The handle Create hands back is the gem itself.
class CollectibleGemFactory final
    : public Halvex::Bootstrapping::ContainerFactoryOf<std::shared_ptr<const CollectibleGemConfig>, Cell,
                                                       CollectibleGemPtr> {
public:
    static constexpr const char* PresenterTemplateKey = "CollectibleGemPresenter";

    using ContainerFactoryOf::Create;
    CollectibleGemPtr Create(std::shared_ptr<const CollectibleGemConfig> config, Cell cell,
                             Platform::Reactive::DisposablePtr& disposable) override;

    std::size_t PooledCount() const { return pool.size(); }

private:
    std::vector<CollectibleGemPtr> pool;
    ModelPresenters<ICollectibleGem> presenters;
};

}  // namespace Halvex::Cragwight::Mine

#pragma once

#include <memory>
#include <vector>

#include "core/bootstrapping/ContainerFactory.h"
#include "core/factories/ContainerFactoryOf.h"
#include "game/mine/IRock.h"
#include "game/pooling/ModelPresenters.h"
#include "platform/collections/SlotOrderedDictionary.h"

namespace Halvex::Cragwight::Mine {

// Rocks pooled per config, reused across generations. A new rock gets the
// presenter template bound under PresenterTemplateKey (as a
// ModelPresenterTemplate<IRock>), when there is one, under the parent
// object RockParentName (made again when it was destroyed). The handle
// Create hands back is the rock itself.
class RockFactory final : public Halvex::Bootstrapping::ContainerFactoryOf<std::shared_ptr<const RockConfig>, RockPtr> {
public:
    static constexpr const char* RockParentName = "RockPool";
    static constexpr const char* PresenterTemplateKey = "RockPresenter";

    using ContainerFactoryOf::Create;
    RockPtr Create(std::shared_ptr<const RockConfig> config, Platform::Reactive::DisposablePtr& disposable) override;

    std::size_t PooledCount(const RockConfig& config) const;
    std::size_t MadeCount() const { return madeCount; }

private:
    using Pool = std::vector<RockPtr>;

    void ReturnToPool(const RockPtr& rock);
    Platform::Engine::GameObject& RockParent();

    Platform::Collections::SlotOrderedDictionary<const RockConfig*, Pool> rockPools;
    ModelPresenters<IRock> rockPresenters;
    Platform::Engine::Handle<Platform::Engine::GameObject> rockParent;
    std::size_t madeCount = 0;
};

}  // namespace Halvex::Cragwight::Mine

/*
 * Hands out gems from a pool that refills itself: each gem carries a callback that puts it back
 * when its handle is disposed.
 */
#include "game/mine/CollectibleGemFactory.h"

#include <utility>

#include "game/mine/CollectibleGem.h"
#include "game/pooling/ModelPresenterTemplate.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::Cragwight::Mine {

CollectibleGemPtr CollectibleGemFactory::Create(std::shared_ptr<const CollectibleGemConfig> config, Cell cell,
                                                Platform::Reactive::DisposablePtr& disposable) {
    if (!config) throw Platform::Runtime::ArgumentNullException("config");
    // Holds a bare this, so the factory must outlive the gems it has handed out.
    auto pushBack = [this](const CollectibleGemPtr& gem) { pool.push_back(gem); };
    CollectibleGemPtr gem;
    if (!pool.empty()) {
        gem = std::move(pool.back());
        pool.pop_back();
        gem->OnSpawned(cell, std::move(config), pushBack);
    } else {
        gem = std::make_shared<CollectibleGem>();
        gem->OnSpawned(cell, std::move(config), pushBack);
        // Reached only for a new gem; a reused one keeps the presenter made here. The gem is
        // already spawned, so the presenter starts from a filled model.
        if (HasValue<ModelPresenterTemplate<ICollectibleGem>>(PresenterTemplateKey)) {
            presenters.Create(*Get<ModelPresenterTemplate<ICollectibleGem>>(PresenterTemplateKey), gem);
        }
    }
    disposable = gem;
    return gem;
}

}  // namespace Halvex::Cragwight::Mine

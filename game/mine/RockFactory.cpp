/*
 * Hands out rocks, reusing a returned one of the same config before making a new one. Create
 * passes each rock a callback to ReturnToPool, so disposing the rock hides its presenter and puts
 * it back.
 */
#include "game/mine/RockFactory.h"

#include <utility>

#include "game/mine/Rock.h"
#include "game/pooling/ModelPresenterTemplate.h"
#include "platform/engine/Engine.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::Cragwight::Mine {

RockPtr RockFactory::Create(std::shared_ptr<const RockConfig> config, Platform::Reactive::DisposablePtr& disposable) {
    if (!config) throw Platform::Runtime::ArgumentNullException("config");
    // The key is the config's address; a pooled rock shares ownership of its config, so the key
    // stays valid while its pool holds rocks.
    Pool& pool = rockPools[config.get()];
    RockPtr rock;
    if (!pool.empty()) {
        rock = std::move(pool.back());
        pool.pop_back();
    } else {
        rock = std::make_shared<Rock>(config);
        ++madeCount;
        if (HasValue<ModelPresenterTemplate<IRock>>(PresenterTemplateKey)) {
            rockPresenters.Create(*Get<ModelPresenterTemplate<IRock>>(PresenterTemplateKey), rock, &RockParent());
        }
    }
    rockPresenters.SetActive(rock.get(), true);
    // The callback captures this factory, which must outlive every rock that can still be
    // disposed.
    rock->OnSpawned([this](const RockPtr& returned) { ReturnToPool(returned); });
    disposable = rock;
    return rock;
}

std::size_t RockFactory::PooledCount(const RockConfig& config) const {
    // Find, unlike indexing, adds no empty pool for an unknown config.
    const Pool* pool = rockPools.Find(&config);
    return pool == nullptr ? 0 : pool->size();
}

void RockFactory::ReturnToPool(const RockPtr& rock) {
    rockPresenters.SetActive(rock.get(), false);
    rockPools[rock->Config().get()].push_back(rock);
}

Platform::Engine::GameObject& RockFactory::RockParent() {
    if (Platform::Engine::GameObject* parent = rockParent.Get()) return *parent;
    Platform::Engine::GameObject& made = Platform::Engine::Engine::RequireCurrent().CreateGameObject(RockParentName);
    rockParent = made;
    return made;
}

}  // namespace Halvex::Cragwight::Mine

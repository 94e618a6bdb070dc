/*
 * Holds the state of one reusable gem, whose life runs from OnSpawned through Collect to Dispose
 * and may then start again with a new cell and config.
 */
#pragma once

#include <memory>

#include "game/mine/ICollectibleGem.h"
#include "platform/reactive/ReactiveProperty.h"

namespace Halvex::Cragwight::Mine {

// Dispose passes the gem on as a shared pointer, so it must be owned by one.
class CollectibleGem final : public ICollectibleGem, public std::enable_shared_from_this<CollectibleGem> {
public:
    const std::shared_ptr<const CollectibleGemConfig>& Config() const override { return config; }
    Cell Position() const override { return position; }
    const Platform::Reactive::ReadOnlyReactivePropertyPtr<bool>& IsActive() const override { return isActiveView; }

    void OnSpawned(Cell cell, std::shared_ptr<const CollectibleGemConfig> config, ReturnToPool returnToPool) override;
    // Only turns the gem inactive; it goes back to the pool at Dispose, not here.
    void Collect() override { isActive->SetValue(false); }
    // Inactive and back to the pool; a second dispose before the next spawn
    // does nothing more.
    void Dispose() override;

private:
    std::shared_ptr<const CollectibleGemConfig> config;
    ReturnToPool returnToPool;
    Cell position;
    std::shared_ptr<Platform::Reactive::ReactiveProperty<bool>> isActive =
        std::make_shared<Platform::Reactive::ReactiveProperty<bool>>(false);
    // Initialised from isActive, so it must stay declared after it.
    Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> isActiveView = isActive;
};

}  // namespace Halvex::Cragwight::Mine

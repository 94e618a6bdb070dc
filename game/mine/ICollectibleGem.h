#pragma once

#include <functional>
#include <memory>

#include "game/mine/configs/Cell.h"
#include "game/mine/configs/CollectibleGemConfig.h"
#include "platform/reactive/IReadOnlyReactiveProperty.h"
#include "platform/runtime/IDisposable.h"

namespace Halvex::Cragwight::Mine {

class ICollectibleGem;
using CollectibleGemPtr = std::shared_ptr<ICollectibleGem>;

// A gem lying in the mine until a collector picks it up (Collect: inactive,
// carried, not yet pooled) and delivers or drops it (Dispose: back to the
// pool).
class ICollectibleGem : public virtual Platform::Runtime::IDisposable {
public:
    using ReturnToPool = std::function<void(const CollectibleGemPtr&)>;

    ~ICollectibleGem() override = default;

    virtual const std::shared_ptr<const CollectibleGemConfig>& Config() const = 0;
    virtual Cell Position() const = 0;
    virtual const Platform::Reactive::ReadOnlyReactivePropertyPtr<bool>& IsActive() const = 0;
    virtual void OnSpawned(Cell cell, std::shared_ptr<const CollectibleGemConfig> config,
                           ReturnToPool returnToPool) = 0;
    virtual void Collect() = 0;
};

}  // namespace Halvex::Cragwight::Mine

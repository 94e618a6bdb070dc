/*
 * Puts a pooled gem into use and takes it out again, handing it back through the callback it got
 * at its spawn.
 */
#include "game/mine/CollectibleGem.h"

#include <utility>

namespace Halvex::Cragwight::Mine {

void CollectibleGem::OnSpawned(Cell cell, std::shared_ptr<const CollectibleGemConfig> config,
                               ReturnToPool returnToPool) {
    position = cell;
    this->config = std::move(config);
    this->returnToPool = std::move(returnToPool);
    // Raised last, so subscribers to IsActive already see the new cell and config.
    isActive->SetValue(true);
}

void CollectibleGem::Dispose() {
    isActive->SetValue(false);
    // The callback is taken out before it is called, which makes a repeated dispose harmless.
    ReturnToPool callback = std::exchange(returnToPool, nullptr);
    if (callback) callback(shared_from_this());
}

}  // namespace Halvex::Cragwight::Mine

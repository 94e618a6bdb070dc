/*
 * Keeps a rock's health, mining flag, beetle link and way back to its pool. A pool calls OnSpawned
 * before each use, and Dispose ends that use by handing the rock to the stored callback. Damage
 * goes to the beetle while one is set, leaving the rock's own health untouched.
 */
#include "game/mine/Rock.h"

#include <utility>

#include "game/defence/health/HealthController.h"
#include "game/mine/ICrystalBeetleController.h"
#include "platform/reactive/Observable.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::Cragwight::Mine {

Rock::Rock(std::shared_ptr<const RockConfig> config) : config(std::move(config)) {
    if (!this->config) throw Platform::Runtime::ArgumentNullException("config");
    health = std::make_shared<Health::HealthController>(this->config->Health);
    isActive = Platform::Reactive::ToReadOnlyReactiveProperty(
        Platform::Reactive::Select(health->Health(), [](float value) { return value > 0.0f; }), true);
}

void Rock::SetPosition(Cell cell) {
    position = cell;
    health->Reset();
}

void Rock::OnSpawned(ReturnToPool returnToPool) {
    this->returnToPool = std::move(returnToPool);
    health->Reset();
    isBeingMined->SetValue(false);
    crystalBeetleController = nullptr;
}

void Rock::Damage(float damage) {
    if (crystalBeetleController != nullptr) {
        crystalBeetleController->Damage(damage);
    } else {
        health->Damage(damage);
    }
}

void Rock::Dispose() {
    // The callback is taken out before it runs, so a nested Dispose finds none and does nothing.
    ReturnToPool callback = std::exchange(returnToPool, nullptr);
    if (callback) callback(shared_from_this());
}

}  // namespace Halvex::Cragwight::Mine

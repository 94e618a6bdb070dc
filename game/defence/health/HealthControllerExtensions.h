#pragma once

#include "game/defence/health/IHealthController.h"
#include "platform/reactive/Observable.h"

namespace Halvex::Cragwight::Health {

struct HealthControllerExtensions {
    HealthControllerExtensions() = delete;

    // Health <= 0 for the current value at subscription and for every later
    // change (a health that drops further below 0 gives true again).
    static Platform::Reactive::ObservablePtr<bool> IsDead(const IHealthController& health) {
        return Platform::Reactive::Select(health.Health(), [](float value) { return value <= 0.0f; });
    }
};

}  // namespace Halvex::Cragwight::Health

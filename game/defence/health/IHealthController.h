#pragma once

#include <memory>

#include "platform/reactive/IObservable.h"
#include "platform/reactive/IReadOnlyReactiveProperty.h"
#include "platform/runtime/Object.h"

namespace Halvex::Cragwight::Health {

// The health of anything that can be hurt: rocks, the crystal beetle,
// workers, night monsters and the player base. Dead means a health at or
// below 0; health has no lower bound.
class IHealthController : public virtual Platform::Runtime::Object {
public:
    ~IHealthController() override = default;

    virtual const Platform::Reactive::ReadOnlyReactivePropertyPtr<float>& MaxHealth() const = 0;
    virtual const Platform::Reactive::ReadOnlyReactivePropertyPtr<float>& Health() const = 0;
    // Health / MaxHealth, following both.
    virtual const Platform::Reactive::ReadOnlyReactivePropertyPtr<float>& HealthPercentage() const = 0;
    // Every damage amount, 0 included.
    virtual Platform::Reactive::ObservablePtr<float> OnDamaged() const = 0;

    virtual void Damage(float damage) = 0;
    // Back to the maximum.
    virtual void Reset() = 0;

    // The current value without going through the property pointer.
    float CurrentHealth() const { return Health()->Value(); }
    bool IsDead() const { return CurrentHealth() <= 0.0f; }
};

using HealthControllerPtr = std::shared_ptr<IHealthController>;

}  // namespace Halvex::Cragwight::Health

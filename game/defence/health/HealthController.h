#pragma once

#include <memory>

#include "game/defence/health/IHealthController.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subject.h"

namespace Halvex::Cragwight::Health {

// The health model. Both values start at the maximum, which never changes;
// the properties publish only changes, so a Damage(0) is heard only on
// OnDamaged. The percentage follows the health without a subscription of its
// own: a death handler on the health that subscribed before a handler on the
// percentage runs first, whatever else holds the model.
class HealthController final : public IHealthController {
public:
    explicit HealthController(float maxHealth);

    const Platform::Reactive::ReadOnlyReactivePropertyPtr<float>& MaxHealth() const override { return maxHealthView; }
    const Platform::Reactive::ReadOnlyReactivePropertyPtr<float>& Health() const override { return healthView; }
    const Platform::Reactive::ReadOnlyReactivePropertyPtr<float>& HealthPercentage() const override {
        return healthPercentageView;
    }
    Platform::Reactive::ObservablePtr<float> OnDamaged() const override { return onDamaged; }

    // Health -= damage, without a lower bound; then OnDamaged publishes the
    // damage.
    void Damage(float damage) override;
    void Reset() override;

private:
    std::shared_ptr<Platform::Reactive::ReactiveProperty<float>> maxHealth;
    std::shared_ptr<Platform::Reactive::ReactiveProperty<float>> health;
    // A view over the health: each subscription is a subscription of the
    // health itself, made when the subscriber subscribes, so percentage and
    // health subscribers hear a change in the order in which they came.
    class PercentageView;
    std::shared_ptr<Platform::Reactive::Subject<float>> onDamaged =
        std::make_shared<Platform::Reactive::Subject<float>>();
    Platform::Reactive::ReadOnlyReactivePropertyPtr<float> maxHealthView;
    Platform::Reactive::ReadOnlyReactivePropertyPtr<float> healthView;
    Platform::Reactive::ReadOnlyReactivePropertyPtr<float> healthPercentageView;
};

}  // namespace Halvex::Cragwight::Health

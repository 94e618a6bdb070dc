/*
 * Keeps a current and a maximum health as reactive values and derives the percentage from them on
 * request. Damage lowers the health and then announces the amount, while Reset copies the maximum
 * back. Percentage subscribers are passed on to the health property itself.
 */
#include "game/defence/health/HealthController.h"

#include "platform/reactive/Observable.h"

namespace Halvex::Cragwight::Health {

using Platform::Reactive::ReactiveProperty;

class HealthController::PercentageView final : public Platform::Reactive::IReadOnlyReactiveProperty<float> {
public:
    PercentageView(std::shared_ptr<ReactiveProperty<float>> health, float maxHealth)
        : health(std::move(health)), maxHealth(maxHealth) {}

    float Value() const override { return health->CurrentValue() / maxHealth; }
    bool HasValue() const override { return true; }

protected:
    Platform::Reactive::DisposablePtr SubscribeCore(
        std::shared_ptr<Platform::Reactive::IObserver<float>> observer) override {
        // The maximum is captured by value, so the subscription does not need this view to stay
        // alive; a health of 25 out of 100 publishes 0.25.
        return Platform::Reactive::Select(health, [max = maxHealth](float value) { return value / max; })
            ->Subscribe(std::move(observer));
    }

private:
    std::shared_ptr<ReactiveProperty<float>> health;
    float maxHealth;
};

HealthController::HealthController(float maxHealth)
    : maxHealth(std::make_shared<ReactiveProperty<float>>(maxHealth)),
      health(std::make_shared<ReactiveProperty<float>>(maxHealth)),
      maxHealthView(this->maxHealth),
      healthView(health),
      healthPercentageView(std::make_shared<PercentageView>(health, maxHealth)) {}

void HealthController::Damage(float damage) {
    // The health changes first, so an OnDamaged handler already reads the lowered value: 100 less
    // 30 is 70, and then 30 is published.
    health->SetValue(health->CurrentValue() - damage);
    onDamaged->OnNext(damage);
}

void HealthController::Reset() {
    health->SetValue(maxHealth->CurrentValue());
}

}  // namespace Halvex::Cragwight::Health

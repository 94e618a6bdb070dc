/*
 * Copies the enemy model's position onto this object when the model is bound and again on every
 * engine update, and passes the model's health controller to the bar.
 */
#include "game_presentation/defence/EnemyPresenter.h"

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Transform.h"

namespace Halvex::Cragwight::Attacks::Presentation {

void EnemyPresenter::OnEnable() {
    ReactiveAssetReferenceComponent::OnEnable();
    // Parking follows the base call, so it overrides any position set during that call until the
    // next Follow.
    if (auto* transform = GetComponent<Platform::Engine::Transform>()) transform->SetPosition(ParkedPosition);
}

void EnemyPresenter::OnModelChanged(const Enemies::EnemyPtr& model) {
    enemy = model;
    if (auto* bar = healthControllerPresenter.Get()) bar->Model()->Set(model->HealthController());
    Follow();
    ModelSubscriptions().Add(GetEngine().EveryUpdate().Subscribe([this](Platform::Runtime::Unit) { Follow(); }));
}

void EnemyPresenter::Follow() {
    // An update arriving after the model was cleared leaves the object where it is.
    if (!enemy) return;
    auto* transform = GetComponent<Platform::Engine::Transform>();
    if (transform == nullptr) return;
    const Platform::Engine::Vector2 position = enemy->Position();
    transform->SetPosition({position.x, position.y, 0});
}

}  // namespace Halvex::Cragwight::Attacks::Presentation

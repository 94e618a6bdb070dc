/*
 * Places the object at its slot's position and links the build button with the controller in both
 * directions: a click asks for the pop-up, and the slot's turret decides whether the button's
 * object is active.
 */
#include "game_presentation/defence/TurretSlotPresenter.h"

#include "platform/engine/ui/Transform.h"

namespace Halvex::Cragwight::Turrets::Presentation {

void TurretSlotPresenter::OnModelChanged(const std::shared_ptr<ITurretCollectionController>& controller) {
    // The index is used here and copied into the click handler, so it must be set before the
    // controller is bound.
    const Platform::Engine::Vector2 position = controller->GetPosition(index);
    if (auto* transform = GetComponent<Platform::Engine::Transform>())
        transform->SetPosition({position.x, position.y, 0});
    Platform::Engine::Button* button = buildButton.Get();
    if (button == nullptr) return;
    // Held weakly so that the button's handler does not keep the controller alive.
    std::weak_ptr<ITurretCollectionController> weak = controller;
    ModelSubscriptions().Add(button->onClick.Add([weak, slot = index] {
        if (auto live = weak.lock()) live->OpenTurretPopUp(slot);
    }));
    ModelSubscriptions().Add(controller->Get(index)->Subscribe([this](const TurretPtr& turret) {
        if (Platform::Engine::Button* shown = buildButton.Get()) shown->GetGameObject().SetActive(turret == nullptr);
    }));
}

}  // namespace Halvex::Cragwight::Turrets::Presentation

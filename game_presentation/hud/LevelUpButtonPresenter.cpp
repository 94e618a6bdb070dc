/*
 * Couples the button to the level controller in both directions: the ability to level up drives
 * the active handler, and clicks ask for the next level.
 */
#include "game_presentation/hud/LevelUpButtonPresenter.h"

#include <memory>

namespace Halvex::Cragwight::Levels::Presentation {

void LevelUpButtonPresenter::OnModelChanged(const LevelControllerPtr& controller) {
    if (levelUpButtonActiveHandler)
        ModelSubscriptions().Add(controller->CanLevelUp()->Subscribe([this](bool canLevelUp) {
            if (auto* live = levelUpButtonActiveHandler.Get()) live->SetActive(canLevelUp);
        }));
    if (auto* button = levelUpButton.Get()) {
        std::weak_ptr<ILevelController> weak = controller;
        ModelSubscriptions().Add(button->OnClickAsObservable()->Subscribe([weak] {
            auto live = weak.lock();
            // The condition is read again at the click instead of being inferred from the button's
            // visibility.
            if (live && live->CanLevelUp()->Value()) live->TryLevelUp();
        }));
    }
}

}  // namespace Halvex::Cragwight::Levels::Presentation

/*
 * Adds a training bar to the shared pop-up and hides its build button while the spawner is
 * producing.
 */
#include "game_presentation/build_selection/CharacterProductionPopUpPresenter.h"

#include <string>

namespace Halvex::Cragwight::Buildings::Presentation {

void CharacterProductionPopUpPresenter::OnModelChanged(const std::shared_ptr<Characters::ICharacterSpawner>& spawner) {
    // Must come first: it sets the current controller, without which RefreshBuildButton returns
    // early.
    BuildSelectionPopUpPresenter::OnModelChanged(spawner);
    ModelSubscriptions().Add(spawner->ProductionProgress()->Subscribe([this](float progress) {
        if (auto* bar = progressBar.Get()) bar->SetValue(progress);
    }));
    ModelSubscriptions().Add(spawner->CurrentlyProducing()->Subscribe([this](const std::string& producing) {
        if (auto* bar = progressBar.Get()) bar->GetGameObject().SetActive(!producing.empty());
        // CanBuildNow depends on this value, and the base refreshes the button only when the
        // choice changes.
        RefreshBuildButton();
    }));
}

}  // namespace Halvex::Cragwight::Buildings::Presentation

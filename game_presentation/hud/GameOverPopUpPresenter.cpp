#include "game_presentation/hud/GameOverPopUpPresenter.h"

#include <memory>

#include "scenes_ui/scene_management/SceneRoot.h"

namespace Halvex::Cragwight::Presentation {

void GameOverPopUpPresenter::OnModelChanged(const Levels::LevelControllerPtr& controller) {
    // The level when the pop-up opened; a retry does not change it.
    if (auto* view = levelText.Get()) view->Set(controller->Level()->Value(), 0);
    if (auto* button = retryButton.Get()) {
        std::weak_ptr<Levels::ILevelController> weak = controller;
        ModelSubscriptions().Add(SceneManagement::SceneManagementExtensions::SubscribeWhereSceneIsInteractable(
            *button->OnClickAsObservable(), *this, [weak](const Platform::Runtime::Unit&) {
                // A second click of the same frame finds the level reset
                // already; continuing a game that is not over would fail.
                auto live = weak.lock();
                if (live && live->HasLost()->Value()) live->OnContinueGameOverClicked();
            }));
    }
}

}  // namespace Halvex::Cragwight::Presentation

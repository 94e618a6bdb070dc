#pragma once

#include "core/reactive_assets/ReactiveAssetReferenceComponent.h"
#include "game/levels/ILevelController.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Button.h"
#include "scenes_ui/ui/TextView.h"

namespace Halvex::Cragwight::Presentation {

// "s_GameOverPopUp": the level that was lost, and Retry, which closes the
// pop-up and starts that level again.
class GameOverPopUpPresenter final : public ReactiveAssets::ReactiveAssetReferenceComponent<Levels::ILevelController> {
public:
    Platform::Engine::Handle<UI::TextView> levelText;
    Platform::Engine::Handle<Platform::Engine::Button> retryButton;

protected:
    void OnModelChanged(const Levels::LevelControllerPtr& controller) override;
};

}  // namespace Halvex::Cragwight::Presentation

#pragma once

#include "core/reactive_assets/ReactiveAssetReferenceComponent.h"
#include "game/levels/ILevelController.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Button.h"
#include "toolkit/animations/ActiveHandler.h"

namespace Halvex::Cragwight::Levels::Presentation {

// The level-up button: it shows (with its animations) while the level's
// cost can be paid, and a click then moves on to the next level.
class LevelUpButtonPresenter final : public ReactiveAssets::ReactiveAssetReferenceComponent<ILevelController> {
public:
    Platform::Engine::Handle<ActiveAnimations::ActiveHandler> levelUpButtonActiveHandler;
    Platform::Engine::Handle<Platform::Engine::Button> levelUpButton;

protected:
    void OnModelChanged(const LevelControllerPtr& controller) override;
};

}  // namespace Halvex::Cragwight::Levels::Presentation

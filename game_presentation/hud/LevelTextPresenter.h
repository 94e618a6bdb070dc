/*
 * Binds the level text to the controller's level by handing the level property to the view and
 * keeping the resulting subscription with the model's others.
 */
#pragma once

#include "core/reactive_assets/ReactiveAssetReferenceComponent.h"
#include "game/levels/ILevelController.h"
#include "platform/engine/Handle.h"
#include "scenes_ui/ui/TextView.h"

namespace Halvex::Cragwight::Levels::Presentation {

// The level number of the HUD ("Level {0}").
class LevelTextPresenter final : public ReactiveAssets::ReactiveAssetReferenceComponent<ILevelController> {
public:
    Platform::Engine::Handle<UI::TextView> levelText;

protected:
    void OnModelChanged(const LevelControllerPtr& controller) override {
        // If no text view is set, nothing is subscribed.
        if (auto* view = levelText.Get()) ModelSubscriptions().Add(view->Set<int>(controller->Level(), 0));
    }
};

}  // namespace Halvex::Cragwight::Levels::Presentation

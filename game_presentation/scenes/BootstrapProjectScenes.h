#pragma once

#include "scenes_ui/scene_management/IScene.h"
#include "scenes_ui/scene_management/SceneManagementBootstrapper.h"

namespace Halvex::Cragwight::Bootstrapping {

// The game's catalogue of screens, in binding order: the two pages
// ("s_EmptyPage" first, the initial page; "s_ShopPage"), the seven pop-ups
// (the idle pop-up delayed, the others immediate, all with the default
// settings), the pop-up background, then the plain scenes that no loader
// opens: "s_OverlayText", "s_OfferHUD" (loaded while the shop page is not),
// "s_TopBar", "s_ScreenEffectsOverlay", "s_SceneTransitions" (never fully
// unloaded), "s_Game" and "s_GameHUD" (loaded with the game scene). Binding
// loads nothing: the scene manager loads once the run is initialized.
class BootstrapProjectScenes final : public SceneManagement::SceneManagementBootstrapper {
protected:
    void BindScenes(Platform::Tasks::CancellationToken cancellationToken) override;
    SceneManagement::ScenePtr GetInitialPage() override { return initialPage; }

private:
    SceneManagement::ScenePtr initialPage;
};

}  // namespace Halvex::Cragwight::Bootstrapping

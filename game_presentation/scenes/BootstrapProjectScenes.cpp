/*
 * Declares the project's pages, pop-ups and standing scenes, with the condition under which each
 * is loaded. A scene's load flag is either constantly true or derived from another scene's
 * ShouldBeLoaded, so the scenes that others depend on, the shop page and the game, must be bound
 * first.
 */
#include "game_presentation/scenes/BootstrapProjectScenes.h"

#include <memory>

#include "game/ids/SceneIds.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/ReadOnlyReactiveProperty.h"

namespace Halvex::Cragwight::Bootstrapping {

using SceneManagement::LoadPopUpMode;
using SceneManagement::PageSceneController;
using SceneManagement::PopUpSceneController;
using SceneManagement::SceneUnload;

namespace {

// A load flag that is true for good: one per scene, never written.
Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> AlwaysLoaded() {
    // Callers get only the read-only view, so nothing can switch the flag off through it.
    return std::make_shared<Platform::Reactive::ReactiveProperty<bool>>(true);
}

}  // namespace

// The token is unnamed because nothing here waits: the bindings are made in one synchronous pass.
void BootstrapProjectScenes::BindScenes(Platform::Tasks::CancellationToken) {
    // The empty page is the starting point and cannot be closed with the back gesture; the shop
    // page can.
    initialPage =
        BindPage(SceneIds::Pages::Empty, PageSceneController::PageSettings{.CanBeClosedWithBackGesture = false},
                 SceneUnload::Fully, nullptr, nullptr);
    // The returned scene is kept because the offer HUD's flag is computed from it further down.
    SceneManagement::ScenePtr shopPage =
        BindPage(SceneIds::Pages::Shop, PageSceneController::PageSettings{.CanBeClosedWithBackGesture = true},
                 SceneUnload::Fully, nullptr, nullptr);

    // The only pop-up bound with delayed loading, which is why it stays out of the loop below.
    BindPopUp(SceneIds::PopUps::IdlePopUp, LoadPopUpMode::Delayed, PopUpSceneController::PopUpSettings{},
              SceneUnload::Fully, nullptr, nullptr);
    for (const char* popUp :
         {SceneIds::PopUps::SettingsPopUp, SceneIds::PopUps::RewardsPopUp, SceneIds::PopUps::CharacterProductionPopUp,
          SceneIds::PopUps::BuildingPopUp, SceneIds::PopUps::TurretPopUp, SceneIds::PopUps::GameOverPopUp}) {
        BindPopUp(popUp, LoadPopUpMode::Immediate, PopUpSceneController::PopUpSettings{}, SceneUnload::Fully, nullptr,
                  nullptr);
    }
    BindPopUpBackground(SceneIds::PopUpBackground, nullptr, nullptr);

    // The flag passed for the offer HUD after this is the inverse of the shop's: shop true gives
    // HUD false. The inverse is also passed as the starting value, so the flag is right before the
    // shop's first change.
    BindScene(SceneIds::OverlayText, AlwaysLoaded(), SceneUnload::Fully, nullptr, nullptr);
    // The offer HUD makes way for the shop page.
    BindScene(SceneIds::OfferHUD,
              Platform::Reactive::ToReadOnlyReactiveProperty(
                  Platform::Reactive::Select(shopPage->ShouldBeLoaded(), [](bool shopLoaded) { return !shopLoaded; }),
                  !shopPage->ShouldBeLoaded()->Value()),
              SceneUnload::Fully, nullptr, nullptr);
    BindScene(SceneIds::TopBar, AlwaysLoaded(), SceneUnload::Fully, nullptr, nullptr);
    BindScene(SceneIds::ScreenEffectsOverlay, AlwaysLoaded(), SceneUnload::Fully, nullptr, nullptr);
    // The one scene here that is never fully unloaded; the others use SceneUnload::Fully.
    BindScene(SceneIds::ScreenTransitions, AlwaysLoaded(), SceneUnload::NeverFully, nullptr, nullptr);
    SceneManagement::ScenePtr game = BindScene(SceneIds::Game, AlwaysLoaded(), SceneUnload::Fully, nullptr, nullptr);
    // The HUD shares the game scene's flag and so follows it, should the game ever stop being
    // always loaded.
    BindScene(SceneIds::GameHUD, game->ShouldBeLoaded(), SceneUnload::Fully, nullptr, nullptr);
}

}  // namespace Halvex::Cragwight::Bootstrapping

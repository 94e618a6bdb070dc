#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/bootstrapping/Bootstrapper.h"
#include "platform/reactive/IReadOnlyReactiveProperty.h"
#include "scenes_ui/scene_management/IScene.h"
#include "scenes_ui/scene_management/IScreenTransition.h"
#include "scenes_ui/scene_management/LoadPopUpMode.h"
#include "scenes_ui/scene_management/PageSceneController.h"
#include "scenes_ui/scene_management/PopUpSceneController.h"
#include "scenes_ui/scene_management/SceneUnload.h"

namespace Halvex::SceneManagement {

// The start-up step that builds the navigation system and binds it: the
// pop-up and page controllers, one screen transition per transition asset,
// every scene with its loader, and the scene manager. A game subclasses it,
// declares its screens in BindScenes with the binding operations and names
// its first page. It loads nothing: loading starts when the bound objects are
// initialized.
class SceneManagementBootstrapper : public Bootstrapping::Bootstrapper {
public:
    using TransitionPtr = std::shared_ptr<IScreenTransition>;

protected:
    Platform::Tasks::Task<void> RunInternal(Platform::Tasks::CancellationToken cancellationToken) override;

    // Declares every screen scene with the operations below.
    virtual void BindScenes(Platform::Tasks::CancellationToken cancellationToken) = 0;
    // The page shown first and the target of going back with no history;
    // must be bound with BindPage.
    virtual ScenePtr GetInitialPage() = 0;

    // --- Binding operations; each returns the bound scene ---
    // A scene with the given flag, bound as IScene under its name; no loader.
    ScenePtr BindScene(const std::string& sceneName,
                       Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> shouldBeLoaded, SceneUnload unloading,
                       TransitionPtr showTransition, TransitionPtr hideTransition);
    // A scene with a flag of its own (false at first) and a ManualSceneLoader.
    ScenePtr BindSceneWithManualLoader(const std::string& sceneName, SceneUnload unloading,
                                       TransitionPtr showTransition, TransitionPtr hideTransition);
    ScenePtr BindPage(const std::string& sceneName, PageSceneController::PageSettings settings, SceneUnload unloading,
                      TransitionPtr showTransition, TransitionPtr hideTransition);
    ScenePtr BindPopUp(const std::string& sceneName, LoadPopUpMode mode, PopUpSceneController::PopUpSettings settings,
                       SceneUnload unloading, TransitionPtr showTransition, TransitionPtr hideTransition);
    // Never fully unloaded: hiding a background keeps it loaded.
    ScenePtr BindPopUpBackground(const std::string& sceneName, TransitionPtr showTransition,
                                 TransitionPtr hideTransition);

    const std::shared_ptr<PageSceneController>& PageController() const { return pageSceneController; }
    const std::shared_ptr<PopUpSceneController>& PopUpController() const { return popUpSceneController; }

private:
    std::shared_ptr<PageSceneController> pageSceneController;
    std::shared_ptr<PopUpSceneController> popUpSceneController;
    PageSceneController::PageList pages;
    PopUpSceneController::PopUpList popUps;
    std::vector<ScenePtr> popUpBackgrounds;
};

}  // namespace Halvex::SceneManagement

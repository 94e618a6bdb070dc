/*
 * Builds the scene system in dependency order: controllers, transitions, scenes with their
 * loaders, then the scene manager. The Bind helpers take the flags from the controllers and
 * collect pages, pop-ups and backgrounds in lists, which RunInternal passes to the two SetUp calls
 * at the end. The helpers for pages and pop-ups therefore belong inside BindScenes, when the
 * controllers exist and the lists have not yet been handed over.
 */
#include "scenes_ui/scene_management/SceneManagementBootstrapper.h"

#include "platform/reactive/ReactiveProperty.h"
#include "scenes_ui/scene_management/HalvexSceneManager.h"
#include "scenes_ui/scene_management/ISceneLoader.h"
#include "scenes_ui/scene_management/ManualSceneLoader.h"
#include "scenes_ui/scene_management/NativeEngineSceneLoadingController.h"
#include "scenes_ui/scene_management/PageSceneLoader.h"
#include "scenes_ui/scene_management/PopUpSceneLoader.h"
#include "scenes_ui/scene_management/Scene.h"
#include "scenes_ui/scene_management/SceneManagementReactiveAssets.h"
#include "scenes_ui/scene_management/ScreenTransition.h"
#include "toolkit/action_queues/IActionQueue.h"

namespace Halvex::SceneManagement {

Platform::Tasks::Task<void> SceneManagementBootstrapper::RunInternal(
    Platform::Tasks::CancellationToken cancellationToken) {
    pages.clear();
    popUps.clear();

    // Both controllers must exist before BindScenes, because BindPage, BindPopUp and
    // BindPopUpBackground ask them for flags. The pop-up controller comes first, as the page
    // controller takes it in its constructor.
    popUpSceneController = Bind<PopUpSceneController>(std::make_shared<PopUpSceneController>());
    pageSceneController = std::make_shared<PageSceneController>(popUpSceneController);
    Bind<IPageSceneController>(pageSceneController);

    // The factory ignores the asset it is given and makes a new transition on each call.
    BindAllReactiveAssets<ScreenTransitionReactiveAsset, IScreenTransition>(
        [](const std::shared_ptr<ScreenTransitionReactiveAsset>&) { return std::make_shared<ScreenTransition>(); });

    BindScenes(cancellationToken);

    // Collected after BindScenes, since the manager receives this list at construction and a scene
    // bound later would not be in it.
    std::vector<ScenePtr> scenes = GetAll<IScene>();
    auto sceneManager = Bind<HalvexSceneManager>(std::make_shared<HalvexSceneManager>(
        std::move(scenes), std::make_shared<NativeEngineSceneLoadingController>(), Get<ActionQueues::IActionQueue>()));

    // The page controller needs the finished manager, so SetUp cannot run earlier. Until the
    // pop-up controller's own SetUp, the flags it hands out stay false.
    pageSceneController->SetUp(pages, sceneManager, GetInitialPage());
    popUpSceneController->SetUp(popUpBackgrounds, popUps);
    // All the work above is done synchronously, so the caller gets a task that is already
    // completed.
    return Platform::Tasks::CompletedTask();
}

ScenePtr SceneManagementBootstrapper::BindScene(const std::string& sceneName,
                                                Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> shouldBeLoaded,
                                                SceneUnload unloading, TransitionPtr showTransition,
                                                TransitionPtr hideTransition) {
    ScenePtr scene = std::make_shared<Scene>(sceneName, std::move(shouldBeLoaded), unloading, std::move(showTransition),
                                             std::move(hideTransition));
    return Bind<IScene>(scene, sceneName);
}

ScenePtr SceneManagementBootstrapper::BindSceneWithManualLoader(const std::string& sceneName, SceneUnload unloading,
                                                                TransitionPtr showTransition,
                                                                TransitionPtr hideTransition) {
    // One property shared by two owners: the scene sees it as a read-only flag, while the loader
    // receives the writable one. It starts as false, so binding alone does not ask for the scene
    // to be loaded.
    auto isLoaded = std::make_shared<Platform::Reactive::ReactiveProperty<bool>>(false);
    ScenePtr scene = BindScene(sceneName, isLoaded, unloading, std::move(showTransition), std::move(hideTransition));
    Bind<ISceneLoader>(std::make_shared<ManualSceneLoader>(scene, isLoaded), sceneName);
    return scene;
}

ScenePtr SceneManagementBootstrapper::BindPage(const std::string& sceneName, PageSceneController::PageSettings settings,
                                               SceneUnload unloading, TransitionPtr showTransition,
                                               TransitionPtr hideTransition) {
    // The flag is requested by name before the scene exists, because the scene's constructor
    // refuses a null flag. The controller learns of the scene itself only later, through the list.
    ScenePtr scene = BindScene(sceneName, pageSceneController->GetIsSceneLoaded(sceneName), unloading,
                               std::move(showTransition), std::move(hideTransition));
    pages.emplace_back(scene, settings);
    Bind<ISceneLoader>(std::make_shared<PageSceneLoader>(pageSceneController, scene), sceneName);
    return scene;
}

// The mode goes to the loader and the settings go to the controller, so priority and layer belong
// to the pop-up, while the mode applies to loads made through this loader.
ScenePtr SceneManagementBootstrapper::BindPopUp(const std::string& sceneName, LoadPopUpMode mode,
                                                PopUpSceneController::PopUpSettings settings, SceneUnload unloading,
                                                TransitionPtr showTransition, TransitionPtr hideTransition) {
    ScenePtr scene = BindScene(sceneName, popUpSceneController->GetIsSceneLoaded(sceneName), unloading,
                               std::move(showTransition), std::move(hideTransition));
    popUps.emplace_back(scene, settings);
    Bind<ISceneLoader>(std::make_shared<PopUpSceneLoader>(popUpSceneController, scene, mode), sceneName);
    return scene;
}

// Binds no loader, because a background is not opened by request: its flag is true while any stack
// holds a pop-up. With one pop-up on layer 0 and one on layer 20, closing either leaves the
// background on, and closing both turns it off.
ScenePtr SceneManagementBootstrapper::BindPopUpBackground(const std::string& sceneName, TransitionPtr showTransition,
                                                          TransitionPtr hideTransition) {
    ScenePtr scene = BindScene(sceneName, popUpSceneController->GetIsSceneLoaded(sceneName), SceneUnload::NeverFully,
                               std::move(showTransition), std::move(hideTransition));
    popUpBackgrounds.push_back(scene);
    return scene;
}

}  // namespace Halvex::SceneManagement

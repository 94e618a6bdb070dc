/*
 * Connects the app's scenes to start-up: scene builders are registered with the engine, the
 * catalogue binds the screens into a run's container, and the road loads the first scene and
 * watches the rest arrive. The launch scene leads to the bootstrap scene, whose initializer holds
 * the runner; the runner's entry step binds settings and the action queue, then runs the
 * catalogue. Scene names tie these parts together, so a screen must be registered and bound under
 * the same one. Registration has to come before the first load.
 */
#include "app/scenes/AppScenes.h"

#include <memory>
#include <string>
#include <utility>

#include "app/scenes/AppSceneViews.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/runtime/Exceptions.h"
#include "scenes_ui/scene_management/SceneManagementReactiveAssets.h"
#include "toolkit/action_queues/IActionQueue.h"
#include "toolkit/action_queues/SequentialActionQueue.h"
#include "toolkit/startup/BootstrapInitializer.h"
#include "toolkit/startup/LoadBootstrapScene.h"

namespace Halvex::Cragwight::App {

using Platform::Engine::GameObject;
using Platform::Engine::Handle;
using Platform::Engine::SceneBuilder;
using SceneManagement::LoadPopUpMode;
using SceneManagement::PageSceneController;
using SceneManagement::PopUpSceneController;
using SceneManagement::SceneUnload;

// Binds only the screens that are opened through loaders. The launch, bootstrap and loading scenes
// are registered with the engine but stay out of the catalogue.
void AppSceneCatalogue::BindScenes(Platform::Tasks::CancellationToken) {
    BindPage(AppSceneNames::EmptyPage, PageSceneController::PageSettings{}, SceneUnload::Fully, nullptr, nullptr);
    // Settings close with the back key as well as with their close button.
    BindPopUp(AppSceneNames::SettingsPopUp, LoadPopUpMode::Immediate,
              PopUpSceneController::PopUpSettings{.CanBeClosedWithBackGesture = true}, SceneUnload::Fully, nullptr,
              nullptr);
    BindPopUpBackground(AppSceneNames::PopUpBackground, nullptr, nullptr);
}

SceneManagement::ScenePtr AppSceneCatalogue::GetInitialPage() {
    // Looks up what BindScenes bound under this name, so it can answer only after that has run.
    return Get<SceneManagement::IScene>(AppSceneNames::EmptyPage);
}

// The catalogue is created once and kept, so the nested step reported to callers is the same
// object that RunInternal runs.
BootstrapApp::BootstrapApp(BindSettings bindSettings)
    : bindSettings(std::move(bindSettings)), catalogue(std::make_shared<AppSceneCatalogue>()) {}

Platform::Tasks::Task<void> BootstrapApp::RunInternal(Platform::Tasks::CancellationToken cancellationToken) {
    // The caller's settings go in first, so they are in the container before the queue is bound
    // and the catalogue runs. An empty function means there are none.
    if (bindSettings) bindSettings(Container());
    Bind<ActionQueues::IActionQueue>(std::make_shared<ActionQueues::SequentialActionQueue>());
    Platform::Tasks::Task<void> scenes =
        Run(std::static_pointer_cast<Bootstrapping::IBootstrapper>(catalogue), cancellationToken);
    co_await scenes;
}

namespace {

// The asset through which the screens reach the loader of `sceneName`: the
// runner registers it in every run's container, where binding the loader
// fills it.
std::shared_ptr<SceneManagement::SceneLoaderReactiveAsset> SceneLoaderAsset(Bootstrapping::BootstrapRunner& runner,
                                                                            const std::string& sceneName) {
    // Reusing an asset already listed under this name keeps a second registration with the same
    // runner from adding a duplicate.
    if (auto asset = runner.GetReactiveAsset<SceneManagement::SceneLoaderReactiveAsset>(sceneName)) return asset;
    auto asset = std::make_shared<SceneManagement::SceneLoaderReactiveAsset>();
    asset->Id = sceneName;
    runner.ReactiveAssets().push_back(asset);
    return asset;
}

}  // namespace

void RegisterAppScenes(Platform::Engine::SceneSystem& scenes, std::shared_ptr<Bootstrapping::BootstrapRunner> runner) {
    // Checked before the runner is dereferenced and before any scene is registered, so a failed
    // call leaves the scene system untouched.
    if (!runner) throw Platform::Runtime::ArgumentNullException("RegisterAppScenes needs the start-up runner");
    auto settingsLoader = SceneLoaderAsset(*runner, AppSceneNames::SettingsPopUp);
    // Keep this registration first: StartUpRoad::Start loads the scene at index 0.
    scenes.RegisterScene(AppSceneNames::Launch, [](SceneBuilder& builder) {
        builder.CreateRoot("Launch").AddComponent<Bootstrapping::LoadBootstrapScene>();
    });
    // The builders run later, when their scene loads, so they capture shared pointers by value;
    // this also keeps the runner alive as long as the registration.
    scenes.RegisterScene(AppSceneNames::Bootstrap, [runner](SceneBuilder& builder) {
        GameObject& root = builder.CreateRoot("Bootstrap");
        GameObject& splash = root.CreateChild("Splash");
        splash.SetActive(false);
        auto& initializer = root.AddComponent<Bootstrapping::BootstrapInitializer>();
        initializer.bootstrapper = runner;
        initializer.loadingSceneName = AppSceneNames::Loading;
        // StartUpRoad counts as complete only after this unload, so the half second adds about 30
        // frames at 1/60 s to start-up.
        initializer.unloadLoadingSceneDelayInSeconds = 0.5f;
        initializer.deactivateOnLoaded = {Handle<GameObject>(splash)};
        // "s_Bootstrap" stays loaded for the whole run: the one event system
        // that routes touches to every screen lives here.
        builder.CreateRoot("EventSystem").AddComponent<Platform::Engine::EventSystem>();
    });
    scenes.RegisterScene(AppSceneNames::Loading,
                         [runner](SceneBuilder& builder) { BuildLoadingScene(builder, runner); });
    scenes.RegisterScene(AppSceneNames::EmptyPage,
                         [settingsLoader](SceneBuilder& builder) { BuildEmptyPage(builder, settingsLoader); });
    scenes.RegisterScene(AppSceneNames::SettingsPopUp,
                         [settingsLoader](SceneBuilder& builder) { BuildSettingsPopUp(builder, settingsLoader); });
    scenes.RegisterScene(AppSceneNames::PopUpBackground, BuildPopUpBackground);
}

StartUpRoad::StartUpRoad(Platform::Engine::Engine& engine, Output output, BootstrapApp::BindSettings bindSettings)
    : engine(engine), output(std::move(output)), runner(std::make_shared<AppBootstrapRunner>(std::move(bindSettings))) {
    auto& scenes = Platform::Engine::SceneSystem::Of(engine);
    RegisterAppScenes(scenes, runner);
    // Subscribed here rather than in Start, so that the very first scene is reported too. Both
    // flags only ever turn true, so the two events may come in either order.
    loaded = scenes.OnSceneLoaded().Add([this](Platform::Engine::Scene scene) {
        if (scene.Name() == AppSceneNames::EmptyPage) initialPageLoaded = true;
        // Written with this-> because the bare name is the constructor's parameter, which has
        // already been moved from.
        this->output("Loaded scene " + scene.Name());
    });
    unloaded = scenes.OnSceneUnloaded().Add([this](Platform::Engine::Scene scene) {
        if (scene.Name() == AppSceneNames::Loading) loadingSceneUnloaded = true;
        this->output("Unloaded scene " + scene.Name());
    });
}

StartUpRoad::~StartUpRoad() {
    // The callbacks capture this road, and the engine can outlive it; without disposal a later
    // scene event would call into a destroyed object.
    if (loaded) loaded->Dispose();
    if (unloaded) unloaded->Dispose();
}

void StartUpRoad::Start() {
    (void)Platform::Engine::SceneSystem::Of(engine).LoadSceneAsync(0, Platform::Engine::LoadSceneMode::Single);
}

}  // namespace Halvex::Cragwight::App

#include "app/scenes/AppScenes.h"

#include <utility>

#include "core/startup/BootstrapInitializer.h"
#include "core/startup/LoadBootstrapScene.h"
#include "platform/engine/Engine.h"
#include "scenes_ui/scene_management/Animations/SceneActiveHandler.h"
#include "scenes_ui/scene_management/SceneRoot.h"
#include "toolkit/action_queues/IActionQueue.h"
#include "toolkit/action_queues/SequentialActionQueue.h"
#include "toolkit/animations/ActiveHandler.h"

namespace Halvex::Cragwight::App {

using Platform::Engine::GameObject;
using Platform::Engine::Handle;
using Platform::Engine::SceneBuilder;
using SceneManagement::LoadPopUpMode;
using SceneManagement::PageSceneController;
using SceneManagement::PopUpSceneController;

void AppSceneCatalogue::BindScenes(Platform::Tasks::CancellationToken) {
    BindPage(AppSceneNames::EmptyPage, PageSceneController::PageSettings(false), false, nullptr, nullptr);
    BindPopUp(AppSceneNames::SettingsPopUp, LoadPopUpMode::Immediate, PopUpSceneController::PopUpSettings(), false,
              nullptr, nullptr);
    BindPopUpBackground(AppSceneNames::PopUpBackground, nullptr, nullptr);
}

SceneManagement::ScenePtr AppSceneCatalogue::GetInitialPage() {
    return Get<SceneManagement::IScene>(AppSceneNames::EmptyPage);
}

BootstrapApp::BootstrapApp(BindSettings bindSettings)
    : bindSettings(std::move(bindSettings)), catalogue(std::make_shared<AppSceneCatalogue>()) {}

Platform::Tasks::Task<void> BootstrapApp::RunInternal(Platform::Tasks::CancellationToken cancellationToken) {
    if (bindSettings) bindSettings(Container());
    Bind<ActionQueues::IActionQueue>(std::make_shared<ActionQueues::SequentialActionQueue>());
    Platform::Tasks::Task<void> scenes =
        Run(std::static_pointer_cast<Bootstrapping::IBootstrapper>(catalogue), cancellationToken);
    co_await scenes;
}

namespace {

// A screen: one root object with its scene root and its show and hide
// handler, as every screen scene has.
void BuildScreen(SceneBuilder& builder) {
    GameObject& root = builder.CreateRoot(builder.SceneName());
    root.AddComponent<SceneManagement::SceneRoot>();
    root.AddComponent<SceneManagement::Animations::SceneActiveHandler>();
}

}  // namespace

void RegisterAppScenes(Platform::Engine::SceneSystem& scenes, std::shared_ptr<Bootstrapping::BootstrapRunner> runner) {
    scenes.RegisterScene(AppSceneNames::Launch, [](SceneBuilder& builder) {
        builder.CreateRoot("Launch").AddComponent<Bootstrapping::LoadBootstrapScene>();
    });
    scenes.RegisterScene(AppSceneNames::Bootstrap, [runner](SceneBuilder& builder) {
        GameObject& root = builder.CreateRoot("Bootstrap");
        GameObject& splash = root.CreateChild("Splash");
        splash.SetActive(false);
        auto& initializer = root.AddComponent<Bootstrapping::BootstrapInitializer>();
        initializer.bootstrapper = runner;
        initializer.loadingSceneName = AppSceneNames::Loading;
        initializer.unloadLoadingSceneDelayInSeconds = 0.5f;
        initializer.deactivateOnLoaded = {Handle<GameObject>(splash)};
    });
    scenes.RegisterScene(AppSceneNames::Loading, [](SceneBuilder& builder) {
        builder.CreateRoot("Loading").AddComponent<ActiveAnimations::ActiveHandler>();
    });
    scenes.RegisterScene(AppSceneNames::EmptyPage, BuildScreen);
    scenes.RegisterScene(AppSceneNames::SettingsPopUp, BuildScreen);
    scenes.RegisterScene(AppSceneNames::PopUpBackground, BuildScreen);
}

StartUpRoad::StartUpRoad(Platform::Engine::Engine& engine, Output output, BootstrapApp::BindSettings bindSettings)
    : engine(engine), output(std::move(output)), runner(std::make_shared<AppBootstrapRunner>(std::move(bindSettings))) {
    auto& scenes = Platform::Engine::SceneSystem::Of(engine);
    RegisterAppScenes(scenes, runner);
    loaded = scenes.OnSceneLoaded().Add([this](Platform::Engine::Scene scene) {
        if (scene.Name() == AppSceneNames::EmptyPage) initialPageLoaded = true;
        this->output("Loaded scene " + scene.Name());
    });
    unloaded = scenes.OnSceneUnloaded().Add([this](Platform::Engine::Scene scene) {
        if (scene.Name() == AppSceneNames::Loading) loadingSceneUnloaded = true;
        this->output("Unloaded scene " + scene.Name());
    });
}

StartUpRoad::~StartUpRoad() {
    if (loaded) loaded->Dispose();
    if (unloaded) unloaded->Dispose();
}

void StartUpRoad::Start() {
    (void)Platform::Engine::SceneSystem::Of(engine).LoadSceneAsync(0, Platform::Engine::LoadSceneMode::Single);
}

}  // namespace Halvex::Cragwight::App

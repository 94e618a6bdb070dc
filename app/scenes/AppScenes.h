#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/bootstrapping/BootstrapRunner.h"
#include "core/bootstrapping/Bootstrapper.h"
#include "platform/engine/scenes/SceneSystem.h"
#include "platform/reactive/Disposable.h"
#include "scenes_ui/scene_management/SceneManagementBootstrapper.h"

// The app's build and entry step:
// `app/scenes` (`cragwight_app_scenes`) holds the app's minimal build
// ("s_Launch", "s_Bootstrap", "s_Loading", "s_EmptyPage", "s_SettingsPopUp",
// "s_PopUpBackground"), its entry step (`BootstrapApp`: the presenter action
// queue, then the catalogue) and `StartUpRoad`, which prints every scene loaded
// and unloaded.
//
// The app's screens:
// Each screen of the app's minimal build is one screen-space canvas on its
// scene's first root object (1080 x 1920 design, `CanvasScaler` match 0.5), so
// the root's show and hide handler shows and hides the whole picture; colours,
// canvas layers and placements are the named constants of `AppSceneStyle`.
// Layers: page 0, pop-up background 10, pop-up 20, loading screen 100 (it
// covers the initial page, which loads beneath it). "s_Bootstrap" holds the one
// `EventSystem`, since it stays loaded for the whole run. The loading bar is an
// `ImageFillBar` (a float presenter that sets a filled image's amount) driven by
// `BootstrapLoadingBarPresenter`. The page's "Settings" button and the pop-up's
// "Close" button are `LoadSceneButton`/`UnloadSceneButton` over a
// `SceneLoaderReactiveAsset` with Id "s_SettingsPopUp" that `RegisterAppScenes`
// adds to the runner's assets, so each run's container fills it when it binds
// the pop-up's loader. The settings pop-up also closes with the back key.
// `tests/app/scenes` renders the road off-screen and checks pixels away from
// any text, so it holds with or without the font.

namespace Halvex::Cragwight::App {

// The names of the app's minimal scenes, in build order ("s_Launch" is the
// first scene of the build).
struct AppSceneNames {
    static constexpr const char* Launch = "s_Launch";
    static constexpr const char* Bootstrap = "s_Bootstrap";
    static constexpr const char* Loading = "s_Loading";
    static constexpr const char* EmptyPage = "s_EmptyPage";
    static constexpr const char* SettingsPopUp = "s_SettingsPopUp";
    static constexpr const char* PopUpBackground = "s_PopUpBackground";
};

// The catalogue of screens until the game's own exists: the empty initial
// page, one pop-up and the pop-up background.
class AppSceneCatalogue final : public SceneManagement::SceneManagementBootstrapper {
protected:
    void BindScenes(Platform::Tasks::CancellationToken cancellationToken) override;
    SceneManagement::ScenePtr GetInitialPage() override;
};

// The app's entry step until the game's own exists: the run's settings (the
// program's own bindings, if it gives any), the presenter action queue, then
// the scene-management step.
class BootstrapApp final : public Bootstrapping::Bootstrapper {
public:
    using BindSettings = std::function<void(Bootstrapping::BootstrappingContainer& container)>;

    explicit BootstrapApp(BindSettings bindSettings = {});
    std::vector<std::shared_ptr<Bootstrapping::IBootstrapper>> GetNestedBootstrappers() const override {
        return {catalogue};
    }

protected:
    Platform::Tasks::Task<void> RunInternal(Platform::Tasks::CancellationToken cancellationToken) override;

private:
    BindSettings bindSettings;
    std::shared_ptr<AppSceneCatalogue> catalogue;
};

class AppBootstrapRunner final : public Bootstrapping::BootstrapRunner {
public:
    explicit AppBootstrapRunner(BootstrapApp::BindSettings bindSettings = {})
        : entry(std::make_shared<BootstrapApp>(std::move(bindSettings))) {}

protected:
    std::shared_ptr<Bootstrapping::IBootstrapper> GetEntryBootstrapper() override { return entry; }

private:
    std::shared_ptr<BootstrapApp> entry;
};

// Registers the build's scenes with their builders, "s_Launch" first; the
// start-up scene hands `runner` its start-up. The screens reach the pop-up's
// loader through a scene-loader asset that this adds to the runner's assets
// (once), so each run's container fills it when it binds the loader.
void RegisterAppScenes(Platform::Engine::SceneSystem& scenes, std::shared_ptr<Bootstrapping::BootstrapRunner> runner);

// The start-up road of the program: registers the scenes, reports every
// scene the engine loads or unloads as "Loaded scene <name>" / "Unloaded
// scene <name>", and loads the first scene of the build in single mode. It is
// complete once the initial page is loaded and the loading scene has been
// hidden and unloaded.
class StartUpRoad {
public:
    using Output = std::function<void(const std::string& line)>;

    StartUpRoad(Platform::Engine::Engine& engine, Output output, BootstrapApp::BindSettings bindSettings = {});
    ~StartUpRoad();
    StartUpRoad(const StartUpRoad&) = delete;
    StartUpRoad& operator=(const StartUpRoad&) = delete;

    void Start();
    bool IsComplete() const { return initialPageLoaded && loadingSceneUnloaded; }
    const std::shared_ptr<AppBootstrapRunner>& Runner() const { return runner; }

private:
    Platform::Engine::Engine& engine;
    Output output;
    std::shared_ptr<AppBootstrapRunner> runner;
    Platform::Reactive::DisposablePtr loaded;
    Platform::Reactive::DisposablePtr unloaded;
    bool initialPageLoaded = false;
    bool loadingSceneUnloaded = false;
};

}  // namespace Halvex::Cragwight::App

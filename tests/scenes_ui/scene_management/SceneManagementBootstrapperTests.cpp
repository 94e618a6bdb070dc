/*
 * Runs the scene bootstrapping step against a real container and checks what it binds, then drives
 * pages and pop-ups through the bound loaders. A small catalogue declares one screen of each kind;
 * running the step binds the scenes, their loaders and the manager. Loading starts only after the
 * container initializes its bound objects, and needs frames to go on. The action queue must be
 * bound before the step runs, because the step fails without it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/bootstrapping/BootstrappingContainer.h"
#include "platform/tasks/CancellationToken.h"
#include "scenes_ui/scene_management/HalvexSceneManager.h"
#include "scenes_ui/scene_management/ISceneLoader.h"
#include "scenes_ui/scene_management/SceneManagementBootstrapper.h"
#include "scenes_ui/scene_management/SceneManagementReactiveAssets.h"
#include "tests/scenes_ui/scene_management/SceneManagementTestSupport.h"
#include "toolkit/action_queues/SequentialActionQueue.h"

namespace Halvex::SceneManagement {
namespace {

using Bootstrapping::BootstrappingContainer;

// Has one binding of each kind, so a single run covers pages, pop-ups, the pop-up background, a
// flag-driven scene and a manually loaded one. The order of the calls is the order the manager
// must report.
class Catalogue final : public SceneManagementBootstrapper {
protected:
    void BindScenes(Platform::Tasks::CancellationToken) override {
        // Kept so that a test can compare it with the value held by the asset of the same id.
        fade = Get<IScreenTransition>("Fade");
        BindPage("s_EmptyPage", {}, SceneUnload::Fully, nullptr, nullptr);
        BindPage("s_ShopPage", {.CanBeClosedWithBackGesture = true}, SceneUnload::Fully, nullptr, nullptr);
        BindPopUp("s_SettingsPopUp", LoadPopUpMode::Immediate, {}, SceneUnload::Fully, nullptr, nullptr);
        BindPopUpBackground("s_PopUpBackground", nullptr, nullptr);
        // Its flag is true from the start, so this scene loads at initialization without a loader.
        BindScene("s_Overlay", std::make_shared<Platform::Reactive::ReactiveProperty<bool>>(true), SceneUnload::Fully,
                  nullptr, nullptr);
        BindSceneWithManualLoader("s_Manual", SceneUnload::Fully, nullptr, nullptr);
    }
    // Looks the page up by name, so it depends on BindScenes having bound "s_EmptyPage".
    ScenePtr GetInitialPage() override { return Get<IScene>("s_EmptyPage"); }

public:
    std::shared_ptr<IScreenTransition> fade;
};

struct BootstrapperTest : Testing::NavigationFixture, ::testing::Test {
    std::shared_ptr<ScreenTransitionReactiveAsset> fadeAsset = [] {
        auto asset = std::make_shared<ScreenTransitionReactiveAsset>();
        asset->Id = "Fade";
        return asset;
    }();
    // Takes fadeAsset in its initializer, so it must stay declared after it.
    std::shared_ptr<BootstrappingContainer> container =
        std::make_shared<BootstrappingContainer>(std::vector<BootstrappingContainer::AssetPtr>{fadeAsset});
    std::shared_ptr<Catalogue> step = std::make_shared<Catalogue>();

    // Binds the queue first, then expects the step to finish without a single frame. A failed
    // assertion here leaves only this helper; the calling test goes on.
    void Run() {
        container->Bind<ActionQueues::IActionQueue>(std::make_shared<ActionQueues::SequentialActionQueue>());
        Platform::Tasks::Task<void> run = step->Run(container, {});
        ASSERT_TRUE(run.IsCompletedSuccessfully());
    }
    // Disposes the bound objects while the container and the engine in the base class still exist.
    ~BootstrapperTest() override { container->DisposeBoundObjects(); }

    // Hides the fixture's Flag(bool), which creates a property; in these tests Flag(name) reads
    // whether the bound scene is wanted.
    bool Flag(const std::string& name) { return container->Get<IScene>(name)->ShouldBeLoaded()->Value(); }
};

TEST_F(BootstrapperTest, BindsEveryScreenWithItsLoaderAndTheManagerInBindingOrder) {
    Run();
    for (const char* name : {"s_EmptyPage", "s_ShopPage", "s_SettingsPopUp", "s_Manual"}) {
        EXPECT_TRUE(container->HasValue<IScene>(name)) << name;
        EXPECT_TRUE(container->HasValue<ISceneLoader>(name)) << name;
    }
    // These two follow the pop-ups or a given flag, so nobody can ask for them through a loader.
    for (const char* name : {"s_PopUpBackground", "s_Overlay"}) {
        EXPECT_TRUE(container->HasValue<IScene>(name)) << name;
        EXPECT_FALSE(container->HasValue<ISceneLoader>(name)) << name;
    }
    EXPECT_TRUE(container->Get<IScene>("s_PopUpBackground")->NeverFullyUnload());
    EXPECT_NE(step->fade, nullptr);
    EXPECT_EQ(fadeAsset->Value(), step->fade);
    EXPECT_TRUE(container->HasValue<IPageSceneController>());

    std::vector<std::string> order;
    for (const auto& scene : container->Get<HalvexSceneManager>()->Scenes()) order.push_back(scene->SceneName());
    EXPECT_EQ(order, (std::vector<std::string>{"s_EmptyPage", "s_ShopPage", "s_SettingsPopUp", "s_PopUpBackground",
                                               "s_Overlay", "s_Manual"}));
    // Binding alone requests nothing: even the initial page stays unwanted until initialization.
    EXPECT_FALSE(Flag("s_EmptyPage"));
    EXPECT_FALSE(Flag("s_SettingsPopUp"));
    EXPECT_FALSE(Flag("s_PopUpBackground"));
}

TEST_F(BootstrapperTest, AMissingActionQueueFailsTheStep) {
    // Calls the step directly, since the Run helper would bind the queue. The failure arrives in
    // the task, not as an exception from the call.
    Platform::Tasks::Task<void> run = step->Run(container, {});
    EXPECT_TRUE(run.IsFaulted());
    (void)run.Exception();
}

TEST_F(BootstrapperTest, TheWholeNavigationRunsOnceTheBoundObjectsAreInitialized) {
    for (const char* name :
         {"s_EmptyPage", "s_ShopPage", "s_SettingsPopUp", "s_PopUpBackground", "s_Overlay", "s_Manual"}) {
        // The engine must know each name before initialization starts loading the first scenes.
        RegisterScreen(name);
    }
    Run();
    container->InitializeBoundObjects();
    Frames(4);
    EXPECT_EQ(engineEvents, (std::vector<std::string>{"+s_EmptyPage", "+s_Overlay"}));

    auto popUp = container->Get<ISceneLoader>("s_SettingsPopUp");
    SceneLoaderExtensions::Load(*popUp);
    Frames(4);
    // The pop-up's request also brings in the background, which has no request of its own.
    EXPECT_EQ(engineEvents,
              (std::vector<std::string>{"+s_EmptyPage", "+s_Overlay", "+s_SettingsPopUp", "+s_PopUpBackground"}));

    popUp->Unload();
    Frames(4);
    EXPECT_EQ(engineEvents.back(), "-s_SettingsPopUp");
    EXPECT_TRUE(IsLoaded("s_PopUpBackground"));  // only hidden

    SceneLoaderExtensions::Load(*popUp);
    Frames(4);
    EXPECT_EQ(engineEvents.back(), "+s_SettingsPopUp");
    // The background stayed loaded while hidden, so opening the pop-up again shows it without a
    // second load event.
    EXPECT_EQ(std::count(engineEvents.begin(), engineEvents.end(), "+s_PopUpBackground"), 1);

    // Opening one page replaces the other, although the pop-up is still open at this point.
    container->Get<ISceneLoader>("s_ShopPage")->Load(std::nullopt);
    Frames(4);
    EXPECT_TRUE(IsLoaded("s_ShopPage"));
    EXPECT_FALSE(IsLoaded("s_EmptyPage"));
}

}  // namespace
}  // namespace Halvex::SceneManagement

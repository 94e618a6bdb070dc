/*
 * Runs the start-up step that holds the game until the terms are accepted, with its pop-ups built
 * as scenes in a test engine. RunGate gives the step a fresh container with the shared asset; the
 * step's controller is then found in that asset, which is how the pop-up buttons reach it.
 * Pressing accept completes the step's task within the call and stores a preference, while scenes
 * load and unload when the engine is stepped. A later run finds the preference and passes without
 * a pop-up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/bootstrapping/BootstrappingContainer.h"
#include "platform/engine/os/UrlOpener.h"
#include "platform/engine/persistence/Application.h"
#include "platform/engine/scenes/SceneSystem.h"
#include "platform/engine/ui/Button.h"
#include "services/terms_of_service/AcceptIOSAppTrackingUI.h"
#include "services/terms_of_service/AcceptTermsOfServiceControllerReactiveAsset.h"
#include "services/terms_of_service/AcceptTermsOfServiceUI.h"
#include "services/terms_of_service/BootstrapAcceptTermsOfService.h"
#include "tests/platform/engine/EngineTestSupport.h"
#include "tests/platform/engine/persistence/TemporaryFolder.h"

namespace Halvex::AcceptTermsOfService {
namespace {

using Platform::Engine::Button;
using Platform::Engine::GameObject;
using Platform::Engine::SceneSystem;

// Used both to seed the preference and to read it back, so it has to match the name the step uses.
constexpr const char* Key = "TERMS_OF_SERVICE_ACCEPTED";

// The acceptance pop-up and the app-tracking pop-up as scenes, their
// components reaching the controller through its asset.
struct GateTest : ::testing::Test, Platform::Engine::Testing::EngineFixture {
    GateTest() {
        // Set before anything else so that the preferences are kept in the temporary folder, where
        // the first test looks into the file.
        Platform::Engine::Application::Of(engine).SetPersistentDataPath(folder.Path());
        asset->Id = "";
        scenes.RegisterScene("s_AcceptTerms", [this](Platform::Engine::SceneBuilder& scene) {
            GameObject& root = scene.CreateRoot("AcceptTerms");
            auto& ui = root.AddComponent<AcceptTermsOfServiceUI>();
            // The asset is handed over and not a controller, since the controller arrives only
            // when RunGate runs the step.
            ui.controller = asset;
            ui.termsOfServiceURL = "https://example.invalid/terms";
            ui.privacyPolicyURL = "https://example.invalid/privacy";
            ui.termsOfServiceButton = engine.CreateGameObject("Terms", &root).AddComponent<Button>();
            ui.privacyPolicyButton = engine.CreateGameObject("Privacy", &root).AddComponent<Button>();
            ui.acceptButton = engine.CreateGameObject("Accept", &root).AddComponent<Button>();
            // Null until the builder has run, so tests press buttons only after a step has loaded
            // the scene.
            acceptUi = &ui;
        });
        scenes.RegisterScene("AcceptIOSAppTracking", [this](Platform::Engine::SceneBuilder& scene) {
            GameObject& root = scene.CreateRoot("AppTracking");
            auto& ui = root.AddComponent<AcceptIOSAppTrackingUI>();
            ui.controller = asset;
            ui.continueButton = engine.CreateGameObject("Continue", &root).AddComponent<Button>();
            trackingUi = &ui;
        });
    }

    // As the runner does on a restart: a run still waiting at the gate is let
    // go with its container.
    ~GateTest() override {
        // This body runs before the members are destroyed, so step and asset still exist when a
        // waiting run is released.
        if (container) container->Clear();
    }

    // Starts the gate as one start of the game would. An earlier container is cleared before it is
    // replaced, so no old run goes on waiting beside the new one. The returned task is already
    // complete if nothing had to be asked.
    Platform::Tasks::Task<void> RunGate() {
        const std::vector<Bootstrapping::BootstrappingContainer::AssetPtr> assets{asset};
        if (container) container->Clear();
        container = std::make_shared<Bootstrapping::BootstrappingContainer>(assets);
        return step->Run(container, {});
    }
    bool IsLoaded(const char* scene) const { return scenes.GetSceneByName(scene).IsLoaded(); }
    // The default 0 makes a missing entry read as not accepted.
    int Preference() { return Platform::Engine::Application::Of(engine).Preferences().GetInt(Key, 0); }

    Platform::Engine::Testing::TemporaryFolder folder;
    SceneSystem& scenes = SceneSystem::Of(engine);
    std::shared_ptr<AcceptTermsOfServiceControllerReactiveAsset> asset =
        std::make_shared<AcceptTermsOfServiceControllerReactiveAsset>();
    std::shared_ptr<Bootstrapping::BootstrapAcceptTermsOfService> step =
        std::make_shared<Bootstrapping::BootstrapAcceptTermsOfService>("s_AcceptTerms");
    std::shared_ptr<Bootstrapping::BootstrappingContainer> container;
    // Points into the loaded scene and does not own the component; not to be used once the frame
    // that unloads the scene has run.
    AcceptTermsOfServiceUI* acceptUi = nullptr;
    AcceptIOSAppTrackingUI* trackingUi = nullptr;
};

TEST_F(GateTest, StartUpWaitsForTheFirstAcceptanceAndPassesEveryLaterStartAtOnce) {
    EXPECT_TRUE(step->CanNeverTimeout());
    Platform::Tasks::Task<void> first = RunGate();
    EXPECT_EQ(asset->Value(), container->Get<AcceptTermsOfServiceController>());
    engine.Step(0.1f);
    ASSERT_TRUE(IsLoaded("s_AcceptTerms"));
    for (int frame = 0; frame < 10; ++frame) engine.Step(0.1f);
    EXPECT_FALSE(first.IsCompleted());

    // The links open their pages and leave the gate closed.
    acceptUi->termsOfServiceButton->Invoke();
    acceptUi->privacyPolicyButton->Invoke();
    EXPECT_EQ(Platform::Engine::UrlOpener::Of(engine).Requests(),
              (std::vector<std::string>{"https://example.invalid/terms", "https://example.invalid/privacy"}));
    EXPECT_FALSE(first.IsCompleted());

    acceptUi->acceptButton->Invoke();
    EXPECT_TRUE(first.IsCompletedSuccessfully());  // the tracking step passes at once
    EXPECT_EQ(Preference(), 1);
    engine.Step(0.1f);
    EXPECT_FALSE(IsLoaded("s_AcceptTerms"));
    EXPECT_FALSE(IsLoaded("AcceptIOSAppTracking"));
    // Looks at the file itself, since Preference() could be answered from memory without anything
    // having been saved.
    EXPECT_NE(Platform::Engine::Testing::TemporaryFolder::Read(folder / "preferences.json")
                  .find("\"TERMS_OF_SERVICE_ACCEPTED\": 1"),
              std::string::npos);

    // A restart of the start-up: no pop-up, done in the same frame.
    step->Reset();
    // The container is new and no button is pressed, so it is the stored 1 that opens this run.
    Platform::Tasks::Task<void> later = RunGate();
    EXPECT_TRUE(later.IsCompletedSuccessfully());
    engine.Step(0.1f);
    EXPECT_FALSE(IsLoaded("s_AcceptTerms"));
}

// A check for nonzero would let 2 through, yet the pop-up must still come. The run is left
// waiting, and the fixture's destructor releases it.
TEST_F(GateTest, OnlyTheValueOneCountsAsAccepted) {
    Platform::Engine::Application::Of(engine).Preferences().SetInt(Key, 2);
    Platform::Tasks::Task<void> run = RunGate();
    engine.Step(0.1f);
    EXPECT_FALSE(run.IsCompleted());
    EXPECT_TRUE(IsLoaded("s_AcceptTerms"));
}

TEST_F(GateTest, ASecondAcceptWritesAndUnloadsAgainAndLeavesTheGateOpen) {
    Platform::Tasks::Task<void> run = RunGate();
    engine.Step(0.1f);
    acceptUi->acceptButton->Invoke();
    acceptUi->acceptButton->Invoke();  // before the unload is carried out
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    // One unload for each press is queued, and the next frame has to cope with the second although
    // the first has already taken the scene away.
    EXPECT_EQ(scenes.PendingOperationCount(), 2u);
    engine.Step(0.1f);
    EXPECT_FALSE(IsLoaded("s_AcceptTerms"));
    EXPECT_EQ(Preference(), 1);
}

TEST_F(GateTest, TheAppTrackingPopUpReportsItsDecisionOnce) {
    Platform::Engine::Application::Of(engine).Preferences().SetInt(Key, 1);
    Platform::Tasks::Task<void> run = RunGate();
    ASSERT_TRUE(run.IsCompletedSuccessfully());
    std::shared_ptr<AcceptTermsOfServiceController> controller = asset->Value();
    EXPECT_TRUE(controller->IsAppTrackingDetermined());

    // Nothing in the game loads it; a scene that does sees its button work.
    scenes.LoadSceneAsync("AcceptIOSAppTracking", Platform::Engine::LoadSceneMode::Additive);
    engine.Step(0.1f);
    // Stops the test on failure, as trackingUi would still be null below.
    ASSERT_TRUE(IsLoaded("AcceptIOSAppTracking"));
    EXPECT_TRUE(trackingUi->continueButton->Interactable());
    trackingUi->continueButton->Invoke();
    // The button locks within the press, before the frame that unloads the scene, so the player
    // has no second press in between.
    EXPECT_FALSE(trackingUi->continueButton->Interactable());
    engine.Step(0.1f);
    EXPECT_FALSE(IsLoaded("AcceptIOSAppTracking"));
}

}  // namespace
}  // namespace Halvex::AcceptTermsOfService

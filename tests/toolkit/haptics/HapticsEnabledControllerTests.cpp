/*
 * Tests how the haptics setting travels between the preference store, its controller, the
 * platform's haptics switch and a UI toggle. Each test drives a run made of an engine, a store and
 * a controller, then checks that all ends agree. The haptics switch is reached through a global
 * accessor, so the tests set it or start a new run before relying on it. A restart is imitated by
 * destroying the run and building another over the same folder.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "core/preferences/PreferencesController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/persistence/Application.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/sdk/haptics/Haptics.h"
#include "tests/platform/engine/persistence/TemporaryFolder.h"
#include "toolkit/haptics/HapticsEnabledController.h"
#include "toolkit/haptics/Presentation/HapticsToggle.h"

namespace {

using Halvex::Haptics::HapticsEnabledController;
using Halvex::Haptics::Presentation::HapticsToggle;
using Platform::Engine::Application;
using Platform::Engine::Engine;
using Platform::Sdk::Haptics;

// One run: an engine over the data folder, a fresh preference store and the
// controller over it.
struct HapticsRun {
    explicit HapticsRun(const std::filesystem::path& folder) { Application::Of(*engine).SetPersistentDataPath(folder); }
    // Members are built in declaration order before the constructor body sets the path, and
    // destroyed in reverse, so the engine outlives the store and controller.
    std::unique_ptr<Engine> engine =
        std::make_unique<Engine>(Platform::Engine::EngineSettings{.LogToStandardError = false});
    std::shared_ptr<Halvex::Preferences::PreferencesController> preferences =
        std::make_shared<Halvex::Preferences::PreferencesController>();
    std::shared_ptr<HapticsEnabledController> controller = std::make_shared<HapticsEnabledController>(preferences);
};

class HapticsEnabledControllerTest : public ::testing::Test {
protected:
    Platform::Engine::Testing::TemporaryFolder folder;
    // Declared after the folder so that the folder exists first and outlives the run. The optional
    // lets a test end one run and start another.
    std::optional<HapticsRun> run{std::in_place, folder.Path()};
};

TEST_F(HapticsEnabledControllerTest, WithNothingStoredHapticsAreOnAndInitializeSwitchesThemOn) {
    // Switched off first, so the true seen after Initialize has to come from the run.
    Haptics::Current().SetHapticsEnabled(false);
    EXPECT_TRUE(run->controller->HapticsEnabled()->Value());
    run->controller->Initialize();
    EXPECT_TRUE(Haptics::Current().HapticsEnabled());
    // Falling back to the default must not write it to the store.
    EXPECT_FALSE(run->preferences->HasKey("HapticsEnabled"));
}

TEST_F(HapticsEnabledControllerTest, SetEnabledIsStoredAppliedAndSurvivesARestart) {
    run->controller->Initialize();
    const auto property = run->controller->HapticsEnabled();
    run->controller->SetEnabled(false);
    EXPECT_FALSE(property->Value());
    EXPECT_EQ(run->controller->HapticsEnabled(), property);  // the same object on every read
    EXPECT_FALSE(Haptics::Current().HapticsEnabled());
    EXPECT_FALSE(Haptics::Current().Play(Platform::Sdk::HapticPattern::Success));
    run->engine->Step(0.1f);
    // Destroys the controller, store and engine, so the next run has to find the setting through
    // the folder.
    run.reset();

    run.emplace(folder.Path());
    EXPECT_TRUE(Haptics::Current().HapticsEnabled());  // a new run starts with the library's default
    run->controller->Initialize();
    EXPECT_FALSE(Haptics::Current().HapticsEnabled());
    EXPECT_FALSE(run->controller->HapticsEnabled()->Value());
}

TEST_F(HapticsEnabledControllerTest, TheToggleShowsTheSettingAndSwitchesIt) {
    run->controller->SetEnabled(false);
    auto& object = run->engine->CreateGameObject("Haptics");
    // Kept inactive while it is wired up, because the presenter needs its model before activation.
    object.SetActive(false);
    auto& toggle = object.AddComponent<Platform::Engine::Toggle>();
    // Starts opposite to the stored false, so the later off state proves that activation copied
    // the setting into the toggle.
    toggle.SetIsOn(true);
    auto& presenter = object.AddComponent<HapticsToggle>();
    presenter.Reset();
    EXPECT_EQ(presenter.toggle.Get(), &toggle);
    presenter.Model()->Set(run->controller);
    object.SetActive(true);
    EXPECT_FALSE(toggle.IsOn());

    toggle.SetIsOn(true);
    EXPECT_TRUE(Haptics::Current().HapticsEnabled());
    EXPECT_TRUE(run->preferences->GetBool("HapticsEnabled", false)->Value());

    // Once the object is inactive, a change of the toggle must no longer reach the controller, so
    // haptics stay on.
    object.SetActive(false);
    toggle.SetIsOn(false);
    EXPECT_TRUE(Haptics::Current().HapticsEnabled());
}

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "game/ids/SceneIds.h"
#include "game_presentation/scenes/GameSceneStyle.h"
#include "game_presentation/scenes/GameScenes.h"
#include "platform/engine/os/UrlOpener.h"
#include "platform/engine/render/RgbaImage.h"
#include "platform/engine/render/SoftwareRenderer.h"
#include "platform/engine/ui/Input.h"
#include "platform/engine/ui/Screen.h"
#include "platform/engine/ui/UIRuntime.h"
#include "scenes_ui/scene_management/Animations/SceneActiveHandler.h"
#include "scenes_ui/scene_management/IScene.h"
#include "scenes_ui/scene_management/ISceneLoader.h"
#include "scenes_ui/scene_management/SceneRoot.h"
#include "tests/game_presentation/startup/StartUpHarness.h"

namespace Halvex::Cragwight::Scenes {
namespace {

using Bootstrapping::Testing::StartUpHarness;
using Bootstrapping::Testing::TemporaryFolder;
using Platform::Engine::Color;
using Platform::Engine::Vector2;
using Style = GameSceneStyle;

// A point of the sky above the ground line, clear of the HUD and the turret
// slots: the world shows there once no screen covers it.
constexpr Vector2 SkyOffset{-400, 440};

// Whether a pixel shows the colour, within rounding of a blend.
::testing::AssertionResult Shows(std::uint32_t pixel, Color color) {
    const int expected[3] = {Color::ToByte(color.r), Color::ToByte(color.g), Color::ToByte(color.b)};
    for (int channel = 0; channel < 3; ++channel) {
        const int actual = static_cast<int>((pixel >> (24 - 8 * channel)) & 0xFF);
        if (std::abs(actual - expected[channel]) > 2) {
            char text[64];
            std::snprintf(text, sizeof text, "pixel #%08X is not colour #%02X%02X%02X", static_cast<unsigned>(pixel),
                          static_cast<unsigned>(expected[0]), static_cast<unsigned>(expected[1]),
                          static_cast<unsigned>(expected[2]));
            return ::testing::AssertionFailure() << text;
        }
    }
    return ::testing::AssertionSuccess();
}

// The game's scenes under the stepped frame loop, drawn off-screen by the
// renderer the program uses, touched through the event system. Pixels are
// sampled away from any text, so the checks hold with or without the font.
class GameScenesTest : public ::testing::Test {
protected:
    GameScenesTest() : harness(data.Path()) {
        renderer.AttachTo(harness.engine);
        Platform::Engine::UIRuntime::Install(harness.engine);
        Platform::Engine::UrlOpener::Of(harness.engine).SetLauncher([this](const std::string& url) {
            opened.push_back(url);
        });
    }

    bool Loaded(const std::string& scene) const {
        const auto& scenes = harness.startUp->LoadedScenes();
        return std::find(scenes.begin(), scenes.end(), scene) != scenes.end();
    }
    void Step(int frames) {
        for (int frame = 0; frame < frames; ++frame) harness.Step();
    }

    // A point of the design in screen pixels, y upward: an offset from the
    // centre, or from the top right corner.
    float Scale() {
        return static_cast<float>(Platform::Engine::Screen::Of(harness.engine).Width()) / Style::ReferenceResolution.x;
    }
    Vector2 FromCentre(Vector2 offset) {
        const auto& screen = Platform::Engine::Screen::Of(harness.engine);
        return {static_cast<float>(screen.Width()) / 2 + offset.x * Scale(),
                static_cast<float>(screen.Height()) / 2 + offset.y * Scale()};
    }
    Vector2 FromTopRight(Vector2 offset) {
        const auto& screen = Platform::Engine::Screen::Of(harness.engine);
        return {static_cast<float>(screen.Width()) + offset.x * Scale(),
                static_cast<float>(screen.Height()) + offset.y * Scale()};
    }

    std::uint32_t PixelAt(Vector2 point) {
        renderer.Render(harness.engine, picture);
        const int row = picture.Height() - 1 - static_cast<int>(point.y);
        return picture.Rgba32At(static_cast<int>(point.x), row);
    }
    void Tap(Vector2 point) {
        auto& input = Platform::Engine::Input::Of(harness.engine);
        input.QueuePointerDown(point);
        input.QueuePointerUp(point);
    }

    TemporaryFolder data;
    StartUpHarness harness;
    Platform::Engine::Render::SoftwareRenderer renderer;
    Platform::Engine::Render::RgbaImage picture;
    std::vector<std::string> opened;
};

// A first launch in the window: the terms screen over the loading game, its
// two links and its accept button; accepting lets the game start.
TEST_F(GameScenesTest, TheTermsScreenOpensItsLinksAndItsAcceptButtonStartsTheGame) {
    harness.Start();
    ASSERT_TRUE(harness.StepUntil([&] { return harness.startUp->IsWaitingForTerms(); }));
    Step(2);
    EXPECT_TRUE(Shows(PixelAt(FromCentre(Style::AcceptButtonOffset + Vector2{-150, 0})), Style::Button));
    EXPECT_TRUE(Shows(PixelAt(FromCentre(Style::TermsLinkOffset + Vector2{-140, 0})), Style::LinkButton));
    EXPECT_TRUE(Shows(PixelAt(FromCentre(Style::PrivacyLinkOffset + Vector2{140, 0})), Style::LinkButton));

    Tap(FromCentre(Style::TermsLinkOffset));
    Step(2);
    Tap(FromCentre(Style::PrivacyLinkOffset));
    Step(2);
    EXPECT_EQ(opened, (std::vector<std::string>{TermsLinks::TermsOfService, TermsLinks::PrivacyPolicy}));
    EXPECT_TRUE(harness.startUp->IsWaitingForTerms());

    Tap(FromCentre(Style::AcceptButtonOffset));
    ASSERT_TRUE(harness.StepUntil([&] { return harness.startUp->IsComplete(); }));
    EXPECT_FALSE(harness.startUp->IsWaitingForTerms());
    Step(2);
    // The world's sky shows through the empty page and the HUD.
    EXPECT_TRUE(Shows(PixelAt(FromCentre(SkyOffset)), Style::Sky));
    EXPECT_EQ(harness.log->Count(Platform::Engine::LogLevel::Exception), 0u);
}

// Every pop-up of the catalogue loads, shows with its scene root (which
// gates its clicks) on its first root object, and unloads.
TEST_F(GameScenesTest, EveryPopUpLoadsWithItsSceneRootAndUnloads) {
    ASSERT_TRUE(harness.StartAndAcceptTerms());
    const auto& container = *harness.startUp->Runner()->Container();
    for (const char* name :
         {SceneIds::PopUps::IdlePopUp, SceneIds::PopUps::SettingsPopUp, SceneIds::PopUps::RewardsPopUp,
          SceneIds::PopUps::CharacterProductionPopUp, SceneIds::PopUps::BuildingPopUp, SceneIds::PopUps::TurretPopUp,
          SceneIds::PopUps::GameOverPopUp}) {
        SCOPED_TRACE(name);
        auto scene = container.Get<SceneManagement::IScene>(name);
        auto loader = container.Get<SceneManagement::ISceneLoader>(name);
        SceneManagement::SceneLoaderExtensions::Load(*loader);
        ASSERT_TRUE(harness.StepUntil([&] { return !scene->LoadedRootObjects().empty(); }, 60));
        const Platform::Engine::GameObject* root = scene->LoadedRootObjects().front();
        EXPECT_NE(root->GetComponent<SceneManagement::SceneRoot>(), nullptr);
        EXPECT_NE(root->GetComponent<SceneManagement::Animations::SceneActiveHandler>(), nullptr);
        loader->Unload();
        ASSERT_TRUE(harness.StepUntil([&] { return scene->LoadedRootObjects().empty(); }, 60));
    }
    EXPECT_EQ(harness.log->Count(Platform::Engine::LogLevel::Exception), 0u);
}

// The top bar's settings button opens the settings pop-up over its veil;
// the pop-up's close button closes it.
TEST_F(GameScenesTest, TheTopBarOpensTheSettingsPopUpAndItsCloseButtonClosesIt) {
    ASSERT_TRUE(harness.StartAndAcceptTerms());
    const auto& container = *harness.startUp->Runner()->Container();
    auto settings = container.Get<SceneManagement::IScene>(SceneIds::PopUps::SettingsPopUp);
    Step(2);
    Tap(FromTopRight(Style::SettingsButtonOffset));
    ASSERT_TRUE(harness.StepUntil([&] { return !settings->LoadedRootObjects().empty(); }, 60));
    Step(2);
    EXPECT_TRUE(Shows(PixelAt(FromCentre({0, 0})), Style::Panel));
    EXPECT_TRUE(Loaded(SceneIds::PopUpBackground));

    Tap(FromCentre(Style::CloseButtonOffset));
    ASSERT_TRUE(harness.StepUntil([&] { return settings->LoadedRootObjects().empty(); }, 60));
    Step(2);
    EXPECT_TRUE(Shows(PixelAt(FromCentre(SkyOffset)), Style::Sky));
}

}  // namespace
}  // namespace Halvex::Cragwight::Scenes

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/scenes/AppSceneStyle.h"
#include "app/scenes/AppScenes.h"
#include "platform/engine/CaptureLogSink.h"
#include "platform/engine/Engine.h"
#include "platform/engine/render/RgbaImage.h"
#include "platform/engine/render/SoftwareRenderer.h"
#include "platform/engine/scenes/ApplicationQuit.h"
#include "platform/engine/ui/Input.h"
#include "platform/engine/ui/KeyCode.h"
#include "platform/engine/ui/Screen.h"
#include "platform/engine/ui/UIRuntime.h"

namespace Halvex::Cragwight::App {
namespace {

using Platform::Engine::Color;
using Platform::Engine::Vector2;
using Style = AppSceneStyle;

// The start-up road under the stepped frame loop, drawn off-screen by the
// renderer the program uses. Pixels are sampled away from any text, so the
// checks hold whether or not the font is installed.
class StartUpPictureTest : public ::testing::Test {
protected:
    StartUpPictureTest() {
        engine.Log().AddSink(log);
        renderer.AttachTo(engine);
        Platform::Engine::UIRuntime::Install(engine);
        road.emplace(engine, [this](const std::string& line) { lines.push_back(line); });
        road->Start();
    }

    ~StartUpPictureTest() override {
        Platform::Engine::ApplicationQuit::Of(engine).Quit();
        road->Runner()->Reset();
        road.reset();
    }

    bool Saw(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }

    // Steps 1/60 s frames until `done` holds, at most `limit` frames.
    bool StepUntil(const std::function<bool()>& done, int limit = 600) {
        for (int frame = 0; frame < limit && !done(); ++frame) engine.Step(1.0f / 60.0f);
        return done();
    }
    void Step(int frames) {
        for (int frame = 0; frame < frames; ++frame) engine.Step(1.0f / 60.0f);
    }

    // A point of the design (an offset from the centre, in canvas units) in
    // screen pixels, y upward; the default screen has the design's shape.
    Vector2 ScreenPoint(Vector2 offset) {
        const auto& screen = Platform::Engine::Screen::Of(engine);
        const float scale = static_cast<float>(screen.Width()) / Style::ReferenceResolution.x;
        return {static_cast<float>(screen.Width()) / 2 + offset.x * scale,
                static_cast<float>(screen.Height()) / 2 + offset.y * scale};
    }

    void Draw() { renderer.Render(engine, picture); }

    std::uint32_t PixelAt(Vector2 offset) {
        const Vector2 point = ScreenPoint(offset);
        const int row = picture.Height() - 1 - static_cast<int>(point.y);
        return picture.Rgba32At(static_cast<int>(point.x), row);
    }

    void Tap(Vector2 offset) {
        auto& input = Platform::Engine::Input::Of(engine);
        input.QueuePointerDown(ScreenPoint(offset));
        input.QueuePointerUp(ScreenPoint(offset));
    }

    Platform::Engine::Engine engine{Platform::Engine::EngineSettings{.LogToStandardError = false}};
    std::shared_ptr<Platform::Engine::CaptureLogSink> log = std::make_shared<Platform::Engine::CaptureLogSink>();
    Platform::Engine::Render::SoftwareRenderer renderer;
    Platform::Engine::Render::RgbaImage picture;
    std::vector<std::string> lines;
    std::optional<StartUpRoad> road;
};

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

// A colour seen through the pop-up background's veil.
Color Veiled(Color color) {
    return Color::Lerp(color, Style::PopUpDim.WithAlpha(1), Style::PopUpDim.a);
}

TEST_F(StartUpPictureTest, TheLoadingScreenCoversStartUpAndThenThePageShows) {
    ASSERT_TRUE(StepUntil([&] { return Saw("Loaded scene s_Loading"); }));
    Draw();
    EXPECT_TRUE(Shows(PixelAt({0, 0}), Style::LoadingBackground));
    // Nothing advances the runner's progress yet, so the bar is an empty track.
    const Vector2 barLeft = Style::LoadingBarOffset - Vector2{Style::LoadingBarSize.x * 0.4f, 0};
    EXPECT_TRUE(Shows(PixelAt(barLeft), Style::BarTrack));

    // The page loads beneath the loading screen, which still covers it.
    ASSERT_TRUE(StepUntil([&] { return Saw("Loaded scene s_EmptyPage"); }));
    ASSERT_FALSE(Saw("Unloaded scene s_Loading"));
    Draw();
    EXPECT_TRUE(Shows(PixelAt({0, 0}), Style::LoadingBackground));

    ASSERT_TRUE(StepUntil([&] { return road->IsComplete(); }));
    Draw();
    EXPECT_TRUE(Shows(PixelAt({0, 0}), Style::PageBackground));
    EXPECT_TRUE(Shows(PixelAt(Style::SettingsButtonOffset + Vector2{-200, 0}), Style::Button));
    EXPECT_EQ(log->Count(Platform::Engine::LogLevel::Exception), 0u);
}

TEST_F(StartUpPictureTest, ThePagesButtonOpensTheSettingsPopUpAndTheBackKeyOrItsCloseButtonClosesIt) {
    ASSERT_TRUE(StepUntil([&] { return road->IsComplete(); }));
    const Vector2 besideThePanel{0, Style::PanelSize.y / 2 + 100};
    auto expectPage = [&] {
        Draw();
        EXPECT_TRUE(Shows(PixelAt({0, 0}), Style::PageBackground));
        EXPECT_TRUE(Shows(PixelAt(besideThePanel), Style::PageBackground));
    };
    auto open = [&](int times) {
        Tap(Style::SettingsButtonOffset);
        ASSERT_TRUE(
            StepUntil([&] { return std::count(lines.begin(), lines.end(), "Loaded scene s_SettingsPopUp") == times; }));
        Step(2);
        Draw();
        EXPECT_TRUE(Shows(PixelAt({0, 0}), Style::Panel));
        EXPECT_TRUE(Shows(PixelAt(besideThePanel), Veiled(Style::PageBackground)));
        EXPECT_TRUE(Shows(PixelAt(Style::CloseButtonOffset + Vector2{-150, 0}), Style::CloseButton));
    };
    auto closed = [&](int times) {
        ASSERT_TRUE(StepUntil(
            [&] { return std::count(lines.begin(), lines.end(), "Unloaded scene s_SettingsPopUp") == times; }));
        Step(2);
        // The background is only hidden (never fully unloaded), and the page
        // shows plainly again.
        expectPage();
    };

    open(1);
    auto& input = Platform::Engine::Input::Of(engine);
    input.QueueKeyDown(Platform::Engine::KeyCode::Escape);
    input.QueueKeyUp(Platform::Engine::KeyCode::Escape);
    closed(1);

    open(2);
    Tap(Style::CloseButtonOffset);
    closed(2);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Loaded scene s_PopUpBackground"), 1);
    EXPECT_FALSE(Saw("Unloaded scene s_PopUpBackground"));
    EXPECT_EQ(log->Count(Platform::Engine::LogLevel::Exception), 0u);
}

}  // namespace
}  // namespace Halvex::Cragwight::App

/*
 * Drives the world camera through queued pointer input, screen sizes and a fake day time, stepping
 * the engine one frame at a time. The rig's two controllers act on a virtual camera: one fits the
 * lens to the screen shape, the other scrolls the view and holds it in a vertical range that
 * depends on day or night. Tests read the outcome from the drawing camera's size, the virtual
 * camera's height and the shared scrolling flag. Input and size changes take effect in a step, so
 * a frame has to run before checking them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game_presentation/camera/AdjustCameraOrthographicSize.h"
#include "game_presentation/camera/CameraScrollController.h"
#include "game_presentation/camera/WorldCameraRig.h"
#include "game_presentation/reactive_assets/DayTimeReactiveAssets.h"
#include "platform/engine/sdl/Letterbox.h"
#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/Input.h"
#include "platform/engine/ui/Screen.h"
#include "platform/engine/ui/Transform.h"
#include "platform/engine/ui/UIRuntime.h"
#include "platform/reactive/ReactiveProperty.h"
#include "tests/platform/engine/EngineTestSupport.h"
#include "toolkit/cameras/CameraRig.h"
#include "toolkit/cameras/VirtualCamera.h"

namespace Halvex::Cragwight::Presentation {
namespace {

using Platform::Engine::Camera;
using Platform::Engine::GameObject;
using Platform::Engine::Input;
using Platform::Engine::Screen;
using Platform::Engine::Transform;
using Platform::Engine::Vector2;

constexpr float Frame = 1.0f / 60;
constexpr float LensSize = 13.5f;
// What the authored lens shows across a 9:16 screen.
constexpr float AuthoredWidth = 2 * LensSize * 0.5625f;

// Day time under the test's control: SetDay flips the phase at once, while the phase progress
// stays at 0. It starts as day.
class FakeDayTime final : public DayTime::IDayTimeController {
public:
    const std::shared_ptr<const DayTime::DayTimeConfig>& Config() const override { return config; }
    const Platform::Reactive::ReadOnlyReactivePropertyPtr<bool>& IsDay() const override { return isDayView; }
    const Platform::Reactive::ReadOnlyReactivePropertyPtr<float>& PhaseProgress() const override { return progress; }
    void SetDay(bool value) { isDay->SetValue(value); }

private:
    // Left null, so Config() returns an empty pointer and nothing run in these tests may read from
    // it.
    std::shared_ptr<const DayTime::DayTimeConfig> config;
    std::shared_ptr<Platform::Reactive::ReactiveProperty<bool>> isDay =
        std::make_shared<Platform::Reactive::ReactiveProperty<bool>>(true);
    // The same property as isDay, seen as read-only. IsDay() returns a reference, so the converted
    // pointer has to be a member and not a temporary. It must be declared after isDay, which it
    // copies.
    Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> isDayView = isDay;
    Platform::Reactive::ReadOnlyReactivePropertyPtr<float> progress =
        std::make_shared<Platform::Reactive::ReactiveProperty<float>>(0.0f);
};

// The world camera of the game scene: the drawing camera with its rig, and
// the virtual camera that the two controllers drive.
struct CameraScene : Platform::Engine::Testing::EngineFixture {
    std::shared_ptr<FakeDayTime> dayTime = std::make_shared<FakeDayTime>();
    // Built from dayTime, so it must be declared after it. The asset is reset before the value is
    // set, and the fake is in place before the rig subscribes.
    std::shared_ptr<DayTime::DayTimeControllerReactiveAsset> dayTimeAsset = [this] {
        auto asset = std::make_shared<DayTime::DayTimeControllerReactiveAsset>();
        asset->ResetValue();
        asset->SetValue(dayTime);
        return asset;
    }();
    // Shared between the rig and the tests: the scroll controller writes the flag and the tests
    // read it.
    std::shared_ptr<ReactiveAssets::BoolReactiveAsset> scrolling = [] {
        auto asset = std::make_shared<ReactiveAssets::BoolReactiveAsset>();
        asset->ResetValue();
        return asset;
    }();
    Camera* camera = nullptr;
    Cameras::VirtualCamera* view = nullptr;
    CameraScrollController* scroll = nullptr;

    // The default of -4 lies inside the day range of -14 to 2, so no spring moves the view unless
    // a test pushes it out.
    explicit CameraScene(float startY = -4) {
        Platform::Engine::UIRuntime::Install(engine);
        GameObject& cameraObject = engine.CreateGameObject("Main Camera");
        cameraObject.AddComponent<Transform>().SetLocalPosition({0, 0, -10});
        camera = &cameraObject.AddComponent<Camera>();

        GameObject& world = engine.CreateGameObject("World");
        // Kept inactive until the rig is complete and scroll is looked up, so the controllers
        // start with their settings and assets in place.
        world.SetActive(false);
        WorldCameraSettings settings;
        settings.startY = startY;
        view = &AddWorldCameraRig(world, *camera, dayTimeAsset, scrolling, settings);
        scroll = view->GetComponent<CameraScrollController>();
        world.SetActive(true);
    }

    float ViewY() const { return view->ViewTransform()->Position().y; }
    void SetViewY(float y) { view->ViewTransform()->SetLocalPosition({0, y, -10}); }
    // World units across the screen. At 540 x 960 and the authored size a pixel is 27 / 960 units,
    // so 540 pixels show 15.1875 units, which is AuthoredWidth.
    float VisibleWidth() const { return camera->UnitsPerPixel() * static_cast<float>(camera->PixelWidth()); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Step(Frame);
    }
    // A press, then one move of dy pixels per frame, without releasing.
    void Drag(float fromY, float dy, int frames) {
        // The press gets a frame of its own, so the first move is measured from a known point.
        // Positions are computed from fromY each time, so 10 moves of -9.6 add up to exactly -96
        // pixels.
        Input& input = Input::Of(engine);
        input.QueuePointerDown({270, fromY});
        Frames(1);
        for (int i = 1; i <= frames; ++i) {
            input.QueuePointerMove({270, fromY + dy * static_cast<float>(i)});
            Frames(1);
        }
    }
    void Release() {
        // Lifts the pointer where it already is, so the release itself adds no movement.
        Input::Of(engine).QueuePointerUp(Input::Of(engine).MousePosition());
        Frames(1);
    }
};

TEST(AdjustCameraOrthographicSize, TheVisibleWidthIsTheSameOnEveryScreenShape) {
    // Screens of several shapes, and the letterboxed views of several windows.
    std::vector<Vector2> screens{{540, 960}, {1080, 1920}, {720, 960}, {1000, 1000}, {400, 1200}, {1920, 1080}};
    for (Vector2 window : std::vector<Vector2>{{1920, 1080}, {800, 600}, {500, 1300}, {1366, 768}}) {
        const auto letterboxed =
            Platform::Engine::Sdl::LetterboxViewport(static_cast<int>(window.x), static_cast<int>(window.y));
        screens.push_back({static_cast<float>(letterboxed.width), static_cast<float>(letterboxed.height)});
    }
    // One scene is resized again and again, so the size must be recomputed from the screen each
    // time and not build on the previous result.
    CameraScene scene;
    for (Vector2 size : screens) {
        Screen::Of(scene.engine).SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        scene.Frames(1);
        EXPECT_NEAR(scene.VisibleWidth(), AuthoredWidth, 1e-3f) << size.x << " x " << size.y;
    }
    // The authored 9:16 screen keeps the authored size; a 3:4 one gets 0.75 of it.
    Screen::Of(scene.engine).SetSize(540, 960);
    scene.Frames(1);
    EXPECT_FLOAT_EQ(scene.camera->orthographicSize, LensSize);
    // On a 3:4 screen a width of 15.1875 units needs a height of 20.25, so half of it is 10.125,
    // or 0.75 of 13.5.
    Screen::Of(scene.engine).SetSize(720, 960);
    scene.Frames(1);
    EXPECT_FLOAT_EQ(scene.camera->orthographicSize, 0.75f * LensSize);
}

TEST(CameraScrollController, TheViewFollowsTheFingerOneToOneAndADragSetsTheScrollingFlag) {
    CameraScene scene;
    // A drag down by a tenth of the 960-pixel screen moves the view up by a
    // tenth of the visible height.
    scene.Drag(500, -9.6f, 10);
    // The 96 pixels are a tenth of 960, which is 2.7 of the 27 visible units, so the view goes
    // from -4 to -1.3. That is still inside the day range, so no resistance blurs the result.
    EXPECT_NEAR(scene.ViewY(), -4 + 0.1f * 2 * LensSize, 1e-4f);
    EXPECT_TRUE(scene.scroll->IsScrolling());
    EXPECT_TRUE(scene.scrolling->Value());
    scene.Release();
    EXPECT_FALSE(scene.scrolling->Value());
}

TEST(CameraScrollController, APressThatBarelyMovesIsNoDrag) {
    CameraScene scene;
    // 0.5 px per frame is below 0.001 of the screen height (0.96 px).
    scene.Drag(500, 0.5f, 30);
    EXPECT_FALSE(scene.scrolling->Value());
    // The view still follows the finger: 15 pixels up move it down by about 0.42 units. Only the
    // flag depends on the per-frame threshold.
    EXPECT_NEAR(scene.ViewY(), -4 - 15.0f / 960 * 2 * LensSize, 1e-4f);
    scene.Release();
    EXPECT_FALSE(scene.scrolling->Value());
}

TEST(CameraScrollController, PullingPastTheRangeResistsAndSpringsBackToTheBound) {
    CameraScene scene(1.5f);
    // Dragging down pulls the view up past the day maximum of 2.
    scene.Drag(500, -48, 10);
    const float held = scene.ViewY();
    EXPECT_GT(held, 2);
    // Without resistance ten moves of 48 pixels, 1.35 units each, would take the view from 1.5 to
    // 15.
    EXPECT_LT(held, 1.5f + 10 * 0.05f * 2 * LensSize) << "each frame pulls it back";
    scene.Release();
    float previous = scene.ViewY();
    // Each frame may only bring the view closer to 2 or leave it there, so a spring that swings
    // past the bound fails even if it settles in time.
    for (int i = 0; i < 60; ++i) {
        scene.Frames(1);
        EXPECT_LE(scene.ViewY(), previous);
        EXPECT_GE(scene.ViewY(), 2) << "no overshoot";
        previous = scene.ViewY();
    }
    EXPECT_NEAR(scene.ViewY(), 2, 1e-3f);
    // Below the minimum it springs up to it.
    scene.SetViewY(-20);
    scene.Frames(60);
    EXPECT_NEAR(scene.ViewY(), -14, 1e-3f);
}

TEST(CameraScrollController, NightfallSwitchesToTheNightRangeAndOpensItDownwardAfterOneAndAHalfSeconds) {
    CameraScene scene;
    EXPECT_EQ(scene.scroll->YPositionRange(), (Vector2{-14, 2}));
    scene.dayTime->SetDay(false);
    // Checked without a step in between: the range changes with the property itself, not on the
    // next frame.
    EXPECT_EQ(scene.scroll->YPositionRange(), (Vector2{6, 18}));
    scene.Frames(60);  // the view at -4 is pulled up into the night range
    EXPECT_GT(scene.ViewY(), 5.9f);
    EXPECT_EQ(scene.scroll->YPositionRange(), (Vector2{6, 18}));
    // 60 + 31 frames are about 1.52 s, just over the delay. The check above, at 1 s, still saw the
    // closed range.
    scene.Frames(31);  // past 1.5 s of night
    EXPECT_EQ(scene.scroll->YPositionRange(), (Vector2{-14, 18}));
    // -10 is below the first night minimum of 6, so it stays put only if the lower bound has
    // really opened to -14.
    scene.SetViewY(-10);
    scene.Frames(30);
    EXPECT_FLOAT_EQ(scene.ViewY(), -10) << "the mine can be seen at night";
    scene.dayTime->SetDay(true);
    EXPECT_EQ(scene.scroll->YPositionRange(), (Vector2{-14, 2}));
}

}  // namespace
}  // namespace Halvex::Cragwight::Presentation

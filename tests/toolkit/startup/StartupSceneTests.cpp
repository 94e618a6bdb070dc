/*
 * Tests of the start-up sequence, played through scenes in an engine that is stepped by hand, so
 * the delays are simulated time. The first scene gives way to the bootstrap scene, whose
 * initializer brings in the loading scene beside it, runs the bootstrapper and, after a delay,
 * hides and unloads the loading scene. The fixture registers these three scenes and records scene
 * events, animation steps and log messages for the tests to compare. Two further tests cover the
 * start-up timeout and the loading bar, the latter without scenes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/bootstrapping/BootstrapRunner.h"
#include "core/bootstrapping/Bootstrapper.h"
#include "core/reactive_assets/ReactiveAssetReferenceComponent.h"
#include "platform/engine/CaptureLogSink.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scenes/SceneSystem.h"
#include "platform/tasks/Waits.h"
#include "tests/toolkit/animations/AnimationTestSupport.h"
#include "toolkit/animations/ActiveHandler.h"
#include "toolkit/startup/BootstrapInitializer.h"
#include "toolkit/startup/LoadBootstrapScene.h"
#include "toolkit/startup/Presentation/BootstrapLoadingBarPresenter.h"

namespace Halvex::Bootstrapping {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Handle;
using Platform::Engine::LoadSceneMode;
using Platform::Engine::SceneBuilder;

// An entry step that ends at once, or, when `hang` is set, only when its run
// is cancelled.
class EntryStep final : public Bootstrapper {
public:
    // Has to be set before the run starts, because it is read once at the beginning of
    // `RunInternal`.
    bool hang = false;

protected:
    Platform::Tasks::Task<void> RunInternal(Platform::Tasks::CancellationToken token) override {
        if (!hang) return Platform::Tasks::CompletedTask();
        // The condition is never met, so the token is the only way for this wait to end.
        return Platform::Tasks::WaitUntil([] { return false; }, Platform::Engine::FramePhase::Update, token);
    }
};

class Runner final : public BootstrapRunner {
public:
    // The runner hands out this same object, so a test can change the step through `runner->entry`
    // before building the scenes.
    std::shared_ptr<EntryStep> entry = std::make_shared<EntryStep>();

protected:
    std::shared_ptr<IBootstrapper> GetEntryBootstrapper() override { return entry; }
};

class FloatBar : public ReactiveAssets::ReactiveAssetReferenceComponent<float> {
public:
    // Keeps the values in the order they were shown; the last one is what the bar shows now.
    std::vector<float> shown;

protected:
    void OnModelChanged(const float& value) override { shown.push_back(value); }
};

// A base of the fixture and not a member: bases are destroyed after members, so the list outlives
// the engine and the animations that write to it.
struct Journal {
    std::vector<std::string> journal;
};

struct StartupTest : Journal, ::testing::Test {
    std::shared_ptr<Runner> runner = std::make_shared<Runner>();
    Platform::Engine::Engine engine{Platform::Engine::EngineSettings{.LogToStandardError = false}};
    // Attached while the fixture is being constructed, so that messages from the first frame on
    // are captured.
    std::shared_ptr<Platform::Engine::CaptureLogSink> log = [this] {
        auto sink = std::make_shared<Platform::Engine::CaptureLogSink>();
        engine.Log().AddSink(sink);
        return sink;
    }();
    Platform::Engine::SceneSystem& scenes = Platform::Engine::SceneSystem::Of(engine);
    // Loads are noted as "+name" and unloads as "-name", in the order they happen.
    std::vector<std::string> events;
    Platform::Reactive::DisposablePtr loaded =
        scenes.OnSceneLoaded().Add([this](Platform::Engine::Scene s) { events.push_back("+" + s.Name()); });
    Platform::Reactive::DisposablePtr unloaded =
        scenes.OnSceneUnloaded().Add([this](Platform::Engine::Scene s) { events.push_back("-" + s.Name()); });
    Handle<GameObject> logo;
    Handle<BootstrapInitializer> initializer;
    // Read when the bootstrap scene is built, so a different value has to be set before that.
    float delay = 1.0f;

    // The first scene, "s_Bootstrap" with its loading object "Logo", and the
    // loading scene, whose first root has a hide animation of 2 frames unless
    // `withHandler` is false.
    void Build(bool withHandler = true) {
        // Registered first, because the load call at the end refers to the scene by index 0.
        scenes.RegisterScene("s_First", [](SceneBuilder& builder) {
            builder.CreateRoot("Launcher").AddComponent<LoadBootstrapScene>();
        });
        scenes.RegisterScene("s_Bootstrap", [this](SceneBuilder& builder) {
            GameObject& root = builder.CreateRoot("Bootstrap");
            GameObject& logoObject = root.CreateChild("Logo");
            // Starts inactive, so that finding it active later shows that start-up switched it on.
            logoObject.SetActive(false);
            logo = Handle<GameObject>(logoObject);
            auto& component = root.AddComponent<BootstrapInitializer>();
            component.bootstrapper = runner;
            component.loadingSceneName = "s_Loading";
            component.unloadLoadingSceneDelayInSeconds = delay;
            component.deactivateOnLoaded = {logo};
            initializer = Handle<BootstrapInitializer>(component);
        });
        scenes.RegisterScene("s_Loading", [this, withHandler](SceneBuilder& builder) {
            GameObject& root = builder.CreateRoot("Loading");
            // Leaves a root without a handler, the case in which the loading scene cannot be
            // hidden.
            if (!withHandler) return;
            auto& handler = root.AddComponent<ActiveAnimations::ActiveHandler>();
            handler.hideAnimation = std::make_shared<Animations::Testing::FramesAnimation>(2, journal, "loading.hide");
        });
        (void)scenes.LoadSceneAsync(0, LoadSceneMode::Single);
    }
    void Seconds(float seconds, float frame = 0.1f) {
        // The slack keeps rounding in the summed steps from adding a frame: 0.5 seconds at 0.1 is
        // 5 steps.
        for (float t = 0; t < seconds - 1e-4f; t += frame) engine.Step(frame);
    }
};

TEST_F(StartupTest, TheRoadFromTheFirstSceneHidesAndUnloadsTheLoadingSceneAfterItsDelay) {
    Build();
    Seconds(0.5f);
    // Half a second is enough for the scenes to load but is less than the delay of 1 second, so
    // the loading scene is still there.
    EXPECT_EQ(events, (std::vector<std::string>{"+s_First", "-s_First", "+s_Bootstrap", "+s_Loading"}));
    EXPECT_TRUE(runner->IsBootstrapped()->Value());
    EXPECT_TRUE(logo->ActiveSelf());

    // Brings the total to 2 seconds, which covers the delay and the two frames of the hide
    // animation.
    Seconds(1.5f);
    EXPECT_FALSE(logo->ActiveSelf());
    EXPECT_EQ(events, (std::vector<std::string>{"+s_First", "-s_First", "+s_Bootstrap", "+s_Loading", "-s_Loading"}));
    EXPECT_EQ(journal, (std::vector<std::string>{"loading.hide.play", "loading.hide.end", "loading.hide.reset"}));
    EXPECT_TRUE(scenes.GetSceneByName("s_Bootstrap").IsLoaded());
    EXPECT_EQ(log->Count(Platform::Engine::LogLevel::Exception), 0u);
}

TEST_F(StartupTest, DestroyingTheComponentDuringTheDelayCancelsTheHide) {
    Build();
    Seconds(0.5f);
    // The handle must still be live, since the next line dereferences it.
    ASSERT_TRUE(initializer);
    engine.Destroy(*initializer);
    // Well past the delay, so a hide that had survived the destruction would have shown up by now.
    Seconds(3.0f);
    EXPECT_FALSE(initializer);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(scenes.GetSceneByName("s_Loading").IsLoaded());
    EXPECT_EQ(std::count(events.begin(), events.end(), "-s_Loading"), 0);
    // The cancelled wait is not reported as an exception.
    EXPECT_EQ(log->Count(Platform::Engine::LogLevel::Exception), 0u);
}

TEST_F(StartupTest, ALoadingSceneWithoutAHandlerStaysLoadedAndTheFailureIsLogged) {
    Build(false);
    // The failure goes to the log and does not escape from the engine's step.
    EXPECT_NO_THROW(Seconds(3.0f));
    EXPECT_TRUE(scenes.GetSceneByName("s_Loading").IsLoaded());
    // The loading object is switched off even though hiding the scene fails.
    EXPECT_FALSE(logo->ActiveSelf());
    std::vector<std::string> errors = log->Messages(Platform::Engine::LogLevel::Exception);
    // Stops the test here unless there is exactly one message, because the next line indexes the
    // list.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("has no ActiveHandler on its first root object"), std::string::npos);
}

TEST_F(StartupTest, WithNoEditorChangeTheStartUpTimeoutIsThirtySeconds) {
    runner->entry->hang = true;
    // A negative value marks that the run has not started; it is checked after the loop.
    double startedAt = -1;
    auto started = runner->OnStartRunning().Add([&] { startedAt = engine.Time().ScaledTimeSinceStartAsDouble(); });
    Build();
    while (!log->Contains(Platform::Engine::LogLevel::Info, "Bootstrapping timed out")) {
        // Ends the test if the message does not appear, since the loop would otherwise go on
        // forever.
        ASSERT_LT(engine.Time().ScaledTimeSinceStartAsDouble(), 60.0);
        engine.Step(0.25f);
    }
    ASSERT_GE(startedAt, 0.0);
    // The watch begins one frame after the run and does not count the frame
    // its delay starts in.
    const double elapsed = engine.Time().ScaledTimeSinceStartAsDouble() - startedAt;
    EXPECT_GE(elapsed, 30.0);
    // The margin is three frames of 0.25 seconds above the 30.
    EXPECT_LE(elapsed, 30.75);
}

TEST_F(StartupTest, TheLoadingBarFollowsTheRunnersProgressWhileEnabled) {
    runner->Initialize(Platform::Runtime::TimeSpan::FromSeconds(30));
    GameObject& object = engine.CreateGameObject("Bar");
    // Kept inactive while it is put together, so that the presenter is enabled only after its
    // runner and bar are set.
    object.SetActive(false);
    auto& bar = object.AddComponent<FloatBar>();
    auto& presenter = object.AddComponent<Presentation::BootstrapLoadingBarPresenter>();
    presenter.bootstrapper = runner;
    presenter.fillBar = Handle<ReactiveAssets::ReactiveAssetReferenceComponent<float>>(bar);
    object.SetActive(true);
    EXPECT_EQ(bar.shown.back(), 0.0f);
    // Compares the bar's model with the runner's own progress instead of a fixed number.
    EXPECT_EQ(bar.Model()->Value(), runner->Progress()->Value());
}

}  // namespace
}  // namespace Halvex::Bootstrapping

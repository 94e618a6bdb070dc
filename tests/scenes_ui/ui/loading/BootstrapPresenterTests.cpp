/*
 * Checks how a loading screen follows a scripted bootstrap run: which panel shows as failures
 * repeat, and how fast the bar fills. The presenter reacts to the runner's failures with their
 * retry count and to its progress value; the tests produce the first with a step that fails and
 * write the second directly. Time moves through engine steps, so frame counts stand for seconds.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/runtime/Exceptions.h"
#include "platform/tasks/Task.h"
#include "scenes_ui/ui/loading/BootstrapPresenter.h"
#include "tests/core/bootstrapping/BootstrappingTestSupport.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace {

using Halvex::Bootstrapping::Testing::ScriptedStep;
using Halvex::Bootstrapping::Testing::TestRunner;
using Halvex::UI::Bootstrapping::BootstrapPresenter;
using Platform::Engine::GameObject;
using Platform::Engine::Handle;

Platform::Tasks::Task<void> FailingRun(ScriptedStep&, Platform::Tasks::CancellationToken) {
    throw Platform::Runtime::InvalidOperationException("no network");
    // Never reached, but it makes the function a coroutine; without it the exception would leave
    // the call itself instead of passing through the task.
    co_return;
}

// The bar a fill bar would be: remembers the last value it showed.
class RecordingBar final : public Halvex::ReactiveAssets::ReactiveAssetReferenceComponent<float> {
public:
    // -1 lies outside the bar's range, so a later 0 proves that a value was delivered.
    float shown = -1;

protected:
    void OnModelChanged(const float& value) override { shown = value; }
};

struct LoadingFixture : Platform::Engine::Testing::EngineFixture {
    std::shared_ptr<TestRunner> runner = std::make_shared<TestRunner>();
    GameObject& screen = engine.CreateGameObject("Loading");
    GameObject& generic = screen.CreateChild("Generic");
    GameObject& network = screen.CreateChild("Network");
    GameObject& loadingText = screen.CreateChild("LoadingText");
    RecordingBar& bar = screen.CreateChild("Bar").AddComponent<RecordingBar>();
    BootstrapPresenter& presenter = screen.AddComponent<BootstrapPresenter>();

    // The presenter joins the screen unwired and gets its references here, before the first Step.
    LoadingFixture() {
        presenter.bootstrapper = runner;
        presenter.fillBar = Handle<Halvex::ReactiveAssets::ReactiveAssetReferenceComponent<float>>(&bar);
        presenter.genericErrorContainer = Handle<GameObject>(&generic);
        presenter.networkErrorContainer = Handle<GameObject>(&network);
        presenter.initalLoadingTextContainer = Handle<GameObject>(&loadingText);
    }

    // Nothing in the runner raises its progress; the test plays that part.
    void SetRunnerProgress(float value) {
        // The cast reaches the writable property behind Progress() and holds only while that is a
        // ReactiveProperty<float>.
        std::dynamic_pointer_cast<Platform::Reactive::ReactiveProperty<float>>(runner->Progress())->SetValue(value);
    }
};

TEST(BootstrapPresenter, PanelsFollowTheRetriesAndTheBarStaysIdleWithoutProgress) {
    LoadingFixture f;
    f.runner->entry = std::make_shared<ScriptedStep>(FailingRun);
    f.engine.Step(0.25f);
    EXPECT_FALSE(f.generic.ActiveSelf());
    EXPECT_FALSE(f.network.ActiveSelf());
    EXPECT_TRUE(f.loadingText.ActiveSelf());

    f.runner->Initialize(Platform::Runtime::TimeSpan(0, 0, 30));  // first failure: RetryCount 0
    // The first failure is reported within Initialize, so the panels have changed without a Step.
    EXPECT_TRUE(f.generic.ActiveSelf());
    EXPECT_FALSE(f.network.ActiveSelf());
    EXPECT_FALSE(f.loadingText.ActiveSelf());

    // Second failure after 5 s (RetryCount 1): still the generic panel.
    for (int i = 0; i < 21; ++i) f.engine.Step(0.25f);
    // The count rises after a failure has been reported, so it reads one more than the value that
    // chose the panel: 2 here against 1.
    EXPECT_EQ(f.runner->RetryCount()->Value(), 2);
    EXPECT_TRUE(f.generic.ActiveSelf());
    EXPECT_FALSE(f.network.ActiveSelf());

    // Third failure after 6 s more: RetryCount is 2 when it is reported.
    for (int i = 0; i < 25; ++i) f.engine.Step(0.25f);
    EXPECT_EQ(f.runner->RetryCount()->Value(), 3);
    EXPECT_FALSE(f.generic.ActiveSelf());
    EXPECT_TRUE(f.network.ActiveSelf());

    // No progress was ever set, so after more than 11 s the bar still shows its starting 0.
    EXPECT_FALSE(f.presenter.HasBarLoaded());
    EXPECT_EQ(f.bar.shown, 0.0f);
}

TEST(BootstrapPresenter, BarRunsAtAThirdPerSecondToHalfThenByTheRunnersProgress) {
    struct Case {
        float progress;
        float secondHalfFactor;
    };
    // Of these samples, progress above a half doubles the speed, below it halves the speed, and
    // exactly 0.5 leaves it alone.
    for (Case c : {Case{0.8f, 2}, Case{0.3f, 0.5f}, Case{0.5f, 1}}) {
        LoadingFixture f;
        f.SetRunnerProgress(c.progress);
        // 1/8 s frames: the first half takes 12 frames, the second about
        // 12 / c.secondHalfFactor (its first frame still runs at the old factor,
        // as the value is not yet above 0.5 when it is read).
        for (int i = 0; i < 12; ++i) f.engine.Step(0.125f);
        ASSERT_TRUE(f.presenter.HasBarLoaded());
        EXPECT_NEAR(f.presenter.BarValue()->Value(), 0.5f, 1e-4f);
        EXPECT_EQ(f.presenter.LoadingSpeedFactor(), 1.0f);
        EXPECT_NEAR(f.bar.shown, 0.5f, 1e-4f);

        // At factor 2 this gives 6 frames. The first adds 1/24 and the others 1/12 each, so after
        // 4 frames the bar is at about 0.79 and after 7 it is past 1. Two frames short is
        // therefore below full, and one frame over is enough.
        const int secondHalfFrames = static_cast<int>(12 / c.secondHalfFactor);
        for (int i = 0; i < secondHalfFrames - 2; ++i) f.engine.Step(0.125f);
        EXPECT_LT(f.presenter.BarValue()->Value(), 1.0f) << c.progress;
        EXPECT_EQ(f.presenter.LoadingSpeedFactor(), c.secondHalfFactor);
        for (int i = 0; i < 3; ++i) f.engine.Step(0.125f);
        const float full = f.presenter.BarValue()->Value();
        EXPECT_GE(full, 1.0f - 1e-4f) << c.progress;
        f.engine.Step(0.125f);
        EXPECT_EQ(f.presenter.BarValue()->Value(), full) << "the animation ends once full";
        EXPECT_EQ(f.bar.shown, full);
    }
}

TEST(BootstrapPresenter, SecondHalfFollowsProgressChangesEveryFrame) {
    LoadingFixture f;
    f.SetRunnerProgress(0.3f);
    // Twelve frames reach the half, the thirteenth still runs at factor 1, and the fourteenth is
    // the first to use 0.5.
    for (int i = 0; i < 14; ++i) f.engine.Step(0.125f);
    EXPECT_EQ(f.presenter.LoadingSpeedFactor(), 0.5f);
    f.SetRunnerProgress(0.9f);
    f.engine.Step(0.125f);
    EXPECT_EQ(f.presenter.LoadingSpeedFactor(), 2.0f);
}

}  // namespace

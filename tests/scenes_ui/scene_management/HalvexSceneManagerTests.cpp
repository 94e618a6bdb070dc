/*
 * Runs a HalvexSceneManager against the fixture's engine and checks when scenes load, show, hide
 * and unload as their boolean flags change. A test registers screens, wraps flags in scenes,
 * passes them to Make, then flips flags and steps frames. The results are read from three logs:
 * engineEvents for the engine's loads and unloads, managerEvents for the manager's notifications,
 * and journal, where animation entries and loaded notifications share one order. A screen has to
 * be registered before the frame that tries to load it, or the load fails. Frame counts belong to
 * the expectations, so a change in when the manager yields shows up here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/ui/Button.h"
#include "platform/reactive/Subject.h"
#include "platform/runtime/Exceptions.h"
#include "scenes_ui/scene_management/HalvexSceneManager.h"
#include "scenes_ui/scene_management/ISceneUnloadHandler.h"
#include "scenes_ui/scene_management/ManualSceneLoader.h"
#include "scenes_ui/scene_management/NativeEngineSceneLoadingController.h"
#include "scenes_ui/scene_management/SceneLoaderButtons.h"
#include "scenes_ui/scene_management/ScreenTransition.h"
#include "tests/scenes_ui/scene_management/RecordingActionQueue.h"
#include "tests/scenes_ui/scene_management/SceneManagementTestSupport.h"
#include "toolkit/action_queues/SequentialActionQueue.h"

namespace Halvex::SceneManagement {
namespace {

using Platform::Reactive::ReactiveProperty;
using Testing::NavigationFixture;

// Placed on a scene's root, it makes the unload throw until a test clears fail, so one instance
// gives first a failed unload and then a good one.
class ThrowingUnloadHandler : public Platform::Engine::Component, public ISceneUnloadHandler {
public:
    bool fail = true;
    void OnSceneUnload() override {
        if (fail) throw Platform::Runtime::InvalidOperationException("unload handler failed");
    }
};

struct SceneManagerTest : NavigationFixture, ::testing::Test {
    std::shared_ptr<ActionQueues::IActionQueue> queue = std::make_shared<ActionQueues::SequentialActionQueue>();
    std::shared_ptr<NativeEngineSceneLoadingController> loading =
        std::make_shared<NativeEngineSceneLoadingController>();
    std::shared_ptr<HalvexSceneManager> manager;
    std::vector<std::string> managerEvents;
    std::vector<Platform::Reactive::DisposablePtr> registrations;

    // Call this once per test, because the destructor disposes only the manager held last. Without
    // a queue argument the manager gets the fixture's sequential queue.
    void Make(std::vector<ScenePtr> list, std::shared_ptr<ActionQueues::IActionQueue> with = nullptr) {
        manager = std::make_shared<HalvexSceneManager>(std::move(list), loading, with ? with : queue);
        // Loaded events go into both logs. Only journal also receives the animation entries, so
        // only it can show whether the notification came before or after a show animation.
        registrations.push_back(manager->OnSceneLoaded().Add([this](const ScenePtr& scene) {
            managerEvents.push_back("loaded " + scene->SceneName());
            journal.push_back("loaded " + scene->SceneName());
        }));
        registrations.push_back(manager->OnSceneUnloaded().Add(
            [this](const ScenePtr& scene) { managerEvents.push_back("unloaded " + scene->SceneName()); }));
        // Initialize comes after both subscriptions, so a scene whose flag is already true cannot
        // be reported before the logs are listening.
        manager->Initialize();
    }
    // The callbacks capture this and write to the logs. Members outlive the destructor body, so
    // events raised during Dispose still find them alive.
    ~SceneManagerTest() override {
        if (manager) manager->Dispose();
    }
    bool IsBusy() const { return manager->IsAnySceneLoadingOrUnloading()->Value(); }
};

// The update looks at where the flags end up, not at each change. After the ten changes A, B, C
// and E are on and D is off, so four loads are due, and they follow the order of the scene list
// rather than the order of the changes, which began with E.
TEST_F(SceneManagerTest, ABurstOfFlagChangesMakesOneUpdateThatLoadsEachSceneOnceInOrder) {
    std::vector<std::shared_ptr<ReactiveProperty<bool>>> flags;
    std::vector<ScenePtr> list;
    for (const char* name : {"A", "B", "C", "D", "E"}) {
        RegisterScreen(name);
        flags.push_back(Flag());
        list.push_back(MakeScene(name, flags.back()));
    }
    auto recording = std::make_shared<Testing::RecordingActionQueue>();
    Make(list, recording);
    // Setting up the manager queues one update of its own, even with all flags off.
    EXPECT_EQ(recording->priorities, (std::vector<float>{1000.0f}));
    // Lets that first update run out, so the burst below has to queue a new one, then empties the
    // record to count from zero.
    Frames(3);
    recording->priorities.clear();

    // Ten changes within one frame, in no particular scene order.
    auto [a, b, c, d, e] = std::tie(flags[0], flags[1], flags[2], flags[3], flags[4]);
    e->SetValue(true);
    c->SetValue(true);
    a->SetValue(true);
    c->SetValue(false);
    b->SetValue(true);
    d->SetValue(true);
    d->SetValue(false);
    c->SetValue(true);
    e->SetValue(false);
    e->SetValue(true);
    // Ten changes leave one entry: changes after the first add no update while one is waiting.
    EXPECT_EQ(recording->priorities, (std::vector<float>{1000.0f}));

    Frames(1);  // the update runs at the end of this frame and starts the loads
    // All four loads are pending together, so the manager does not wait for one scene before it
    // starts the next.
    EXPECT_EQ(scenes.PendingOperationCount(), 4u);
    EXPECT_TRUE(IsBusy());
    Frames(3);
    EXPECT_EQ(engineEvents, (std::vector<std::string>{"+A", "+B", "+C", "+E"}));
    EXPECT_EQ(managerEvents, (std::vector<std::string>{"loaded A", "loaded B", "loaded C", "loaded E"}));
    EXPECT_FALSE(IsBusy());
    // Finishing the loads has not queued another update.
    EXPECT_EQ(recording->priorities, (std::vector<float>{1000.0f}));
}

// By the time the update runs at the end of the frame the flag is false again, which matches the
// unloaded scene, so neither the engine nor the listeners hear of it.
TEST_F(SceneManagerTest, AFlagThatFlipsBackWithinTheFrameLoadsNothing) {
    RegisterScreen("A");
    auto flag = Flag();
    Make({MakeScene("A", flag)});
    Frames(2);
    flag->SetValue(true);
    flag->SetValue(false);
    Frames(6);
    EXPECT_TRUE(engineEvents.empty());
    EXPECT_TRUE(managerEvents.empty());
}

// A load that has begun is carried through, and the new flag value is acted on afterwards.
// Listeners therefore get a complete pair, "loaded A" and then "unloaded A", and never an unload
// without its load.
TEST_F(SceneManagerTest, ASceneTurnedOffWhileLoadingIsFirstLoadedAndShownThenUnloaded) {
    RegisterScreen("A");
    auto flag = Flag(true);
    Make({MakeScene("A", flag)});
    Frames(1);
    // Confirms that the flag drops in the middle of the load; otherwise the test would only cover
    // a plain unload.
    EXPECT_TRUE(manager->IsLoading("A"));
    flag->SetValue(false);
    Frames(10);
    EXPECT_EQ(engineEvents, (std::vector<std::string>{"+A", "-A"}));
    EXPECT_EQ(managerEvents, (std::vector<std::string>{"loaded A", "unloaded A"}));
    EXPECT_FALSE(IsBusy());
}

TEST_F(SceneManagerTest, ASceneTurnedOnWhileUnloadingIsUnloadedThenLoadedAgain) {
    // The two-frame hide stretches the unload, which leaves time to catch it in progress and turn
    // the flag back on.
    RegisterScreen("A", {.hideFrames = 2});
    auto flag = Flag(true);
    Make({MakeScene("A", flag)});
    Frames(5);
    ASSERT_TRUE(IsLoaded("A"));
    flag->SetValue(false);
    Frames(2);
    EXPECT_TRUE(manager->IsUnloading("A"));
    flag->SetValue(true);
    // Long enough for the rest of the hide, the engine's unload and a full second load.
    Frames(12);
    EXPECT_EQ(engineEvents, (std::vector<std::string>{"+A", "-A", "+A"}));
    EXPECT_EQ(managerEvents, (std::vector<std::string>{"loaded A", "unloaded A", "loaded A"}));
    EXPECT_TRUE(IsLoaded("A"));
}

TEST_F(SceneManagerTest, OnSceneLoadedComesAfterTheShowAnimationHasPlayedThrough) {
    RegisterScreen("N", {.showFrames = 3});
    auto flag = Flag(true);
    // NeverFully keeps the scene and its handler in the engine, so the second show below meets a
    // handler that is no longer fresh.
    Make({MakeScene("N", flag, SceneUnload::NeverFully)});
    Frames(5);
    // A fresh scene's handler has had its first frame before the manager shows
    // it: shown without animation (playShowOnStart is off), so the show
    // completes at once.
    EXPECT_EQ(journal, (std::vector<std::string>{"N.show.skip", "loaded N"}));
    flag->SetValue(false);
    Frames(4);
    // Drops the entries of the first show and of the hiding, leaving only the second show to
    // compare.
    journal.clear();

    flag->SetValue(true);
    Frames(8);
    EXPECT_EQ(journal, (std::vector<std::string>{"N.show.play", "N.show.end", "loaded N"}));
}

TEST_F(SceneManagerTest, AScreenWithoutHandlerIsShownOneFrameEndAfterTheEngineLoad) {
    // With no handler there is no animation to wait for, so the gap between the engine load and
    // the notification comes from the manager's own waiting.
    RegisterScreen("A", {.root = false, .handler = false});
    Make({MakeScene("A", Flag(true))});
    Frames(2);  // the update starts the load; the engine carries it out at the end of frame 2
    EXPECT_EQ(engineEvents, (std::vector<std::string>{"+A"}));
    EXPECT_TRUE(managerEvents.empty());
    Frames(1);  // seen at update, then one more yield to the end of the frame
    EXPECT_EQ(managerEvents, (std::vector<std::string>{"loaded A"}));
}

TEST_F(SceneManagerTest, ANeverFullyUnloadedSceneIsHiddenAndShownAgainWithoutAReload) {
    RegisterScreen("N", {.hideFrames = 2});
    auto flag = Flag(true);
    ScenePtr scene = MakeScene("N", flag, SceneUnload::NeverFully);
    Make({scene});
    Frames(5);
    ASSERT_EQ(managerEvents, (std::vector<std::string>{"loaded N"}));
    // This raw pointer stays usable through the hide and the second show because the scene is
    // never taken out of the engine. With a full unload it would dangle.
    SceneRoot* root = scene->GetComponentInScene<SceneRoot>();
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->IsInteractable());

    flag->SetValue(false);
    Frames(6);
    EXPECT_EQ(managerEvents.back(), "unloaded N");
    EXPECT_TRUE(IsLoaded("N"));
    // A hidden scene counts as not loaded for the loading controller although the engine still
    // holds it. That is what lets turning the flag on again run as an ordinary load.
    EXPECT_FALSE(loading->IsSceneLoaded(scene));
    EXPECT_FALSE(root->IsInteractable());
    EXPECT_FALSE(root->GetGameObject().ActiveSelf());

    flag->SetValue(true);
    Frames(1);  // the update: the hidden scene "loads" in one frame
    EXPECT_FALSE(loading->IsHidden(scene));
    Frames(1);
    EXPECT_EQ(managerEvents.back(), "loaded N");
    // One "+N" after two shows proves that the second one reused the scene.
    EXPECT_EQ(engineEvents, (std::vector<std::string>{"+N"}));
    EXPECT_TRUE(root->GetGameObject().ActiveSelf());
    EXPECT_TRUE(root->IsInteractable());
}

TEST_F(SceneManagerTest, ScreensDropInputWhileTheyUnload) {
    RegisterScreen("Other", {.root = false, .handler = false});
    auto otherFlag = Flag();
    // "Other" is not in the manager's list, so otherFlag serves purely as a witness: it turns true
    // only if the button gets its loader to act.
    auto otherLoader = std::make_shared<ManualSceneLoader>(MakeScene("Other", otherFlag), otherFlag);
    Platform::Engine::Handle<Platform::Engine::Button> button;
    // The scene is built by hand because the test needs the button itself. The builder runs when
    // the engine loads "A", so button is empty until then, and the locals captured by reference
    // must still exist.
    scenes.RegisterScene("A", [&](Platform::Engine::SceneBuilder& builder) {
        auto& root = builder.CreateRoot("A/Root");
        root.AddComponent<SceneRoot>();
        auto& handler = root.AddComponent<Animations::SceneActiveHandler>();
        // Three frames of hiding keep the scene in its unloading state while the inputs below are
        // tried.
        handler.hideAnimation = std::make_shared<Halvex::Animations::Testing::FramesAnimation>(3, journal, "A.hide");
        auto& buttonObject = root.CreateChild("Open");
        button =
            Platform::Engine::Handle<Platform::Engine::Button>(buttonObject.AddComponent<Platform::Engine::Button>());
        auto& opener = buttonObject.AddComponent<LoadSceneButton>();
        opener.button = button;
        opener.Model()->Set(otherLoader);
    });
    auto flag = Flag(true);
    ScenePtr scene = MakeScene("A", flag);
    Make({scene});
    Frames(5);

    Platform::Reactive::Subject<int> taps;
    std::vector<int> delivered;
    auto gated = scene->GetComponentInScene<SceneRoot>()->SubscribeWhereSceneIsInteractable(
        taps, [&](int tap) { delivered.push_back(tap); });
    // Sent while the screen is interactable, so it gets through. This shows the subscription works
    // before the later taps are expected to vanish.
    taps.OnNext(1);

    flag->SetValue(false);
    Frames(2);  // hiding: the root is marked unloading, the hide animation runs
    ASSERT_TRUE(manager->IsUnloading("A"));
    taps.OnNext(2);
    button->Invoke();
    EXPECT_EQ(delivered, (std::vector<int>{1}));
    EXPECT_FALSE(otherFlag->Value());
    Frames(8);
    EXPECT_FALSE(IsLoaded("A"));
    taps.OnNext(3);  // the root is gone
    EXPECT_EQ(delivered, (std::vector<int>{1}));
    gated->Dispose();
}

TEST_F(SceneManagerTest, AFailedLoadIsLoggedAndDoesNotKeepTheSceneFromLoadingLater) {
    // No screen is registered under this name yet, so the first load has nothing to find.
    auto flag = Flag(true);
    Make({MakeScene("s_Late", flag)});
    Frames(4);
    EXPECT_FALSE(manager->IsLoading("s_Late"));
    EXPECT_FALSE(IsBusy());
    // Kept in one variable so that begin and end refer to the same container.
    const auto errors = Exceptions();
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& line) {
        return line.find("Loading scene s_Late failed") != std::string::npos;
    }));

    RegisterScreen("s_Late");
    // The flag is still true from the failed attempt. Going down and up gives the manager a change
    // to react to, and the update then finds the flag on and the scene unloaded, so it tries
    // again.
    flag->SetValue(false);
    flag->SetValue(true);
    Frames(4);
    EXPECT_EQ(managerEvents, (std::vector<std::string>{"loaded s_Late"}));
}

TEST_F(SceneManagerTest, AFailedUnloadIsLoggedAndTheSceneCanBeUnloadedLater) {
    Platform::Engine::Handle<ThrowingUnloadHandler> thrower;
    scenes.RegisterScene("A", [&](Platform::Engine::SceneBuilder& builder) {
        auto& root = builder.CreateRoot("A/Root");
        root.AddComponent<SceneRoot>();
        // Filled in when the engine builds the scene, so it may be used only after the load.
        thrower = Platform::Engine::Handle<ThrowingUnloadHandler>(root.AddComponent<ThrowingUnloadHandler>());
    });
    auto flag = Flag(true);
    Make({MakeScene("A", flag)});
    Frames(4);
    flag->SetValue(false);
    Frames(4);
    EXPECT_FALSE(manager->IsUnloading("A"));
    // The exception leaves the scene in the engine and ends the unloading state, so the manager is
    // not stuck as busy.
    EXPECT_TRUE(IsLoaded("A"));
    EXPECT_FALSE(IsBusy());

    thrower->fail = false;
    // The mirror of the retry after a failed load: the flag is already false, so it goes up and
    // down to cause a new update that again finds a loaded scene to remove.
    flag->SetValue(true);
    flag->SetValue(false);
    Frames(4);
    EXPECT_FALSE(IsLoaded("A"));
    // A single "unloaded A" shows that the failed attempt was not reported as an unload.
    EXPECT_EQ(managerEvents, (std::vector<std::string>{"loaded A", "unloaded A"}));
}

TEST_F(SceneManagerTest, TwoScenesThroughOneTransitionAtOnceFailTheSecond) {
    RegisterScreen("A");
    RegisterScreen("B");
    auto transition = std::make_shared<ScreenTransition>();
    // The transition's presenter: each phase ends one frame after it starts.
    auto marker = engine.EveryUpdate().Subscribe([&](Platform::Runtime::Unit) {
        if (transition->IsStartTransitionActive()->Value()) transition->MarkStartTransitionCompleted();
        if (transition->IsCompleteTransitionActive()->Value()) transition->MarkCompleteTransitionCompleted();
    });
    // Both scenes are due in the same update and share the transition. A comes first in the list
    // and takes it, and B then asks for it while it is running, which throws and ends B's load.
    Make({MakeScene("A", Flag(true), SceneUnload::Fully, transition),
          MakeScene("B", Flag(true), SceneUnload::Fully, transition)});
    Frames(12);
    EXPECT_EQ(managerEvents, (std::vector<std::string>{"loaded A"}));
    EXPECT_FALSE(manager->IsLoading("B"));
    const auto errors = Exceptions();
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& line) {
        return line.find("Transition is already in progress.") != std::string::npos;
    }));
    // B's failure does not disturb A's run: the transition finishes and is free again.
    EXPECT_FALSE(transition->IsTransitioning()->Value());
    // The subscription refers to the local transition, so it ends before that variable does.
    marker->Dispose();
}

}  // namespace
}  // namespace Halvex::SceneManagement

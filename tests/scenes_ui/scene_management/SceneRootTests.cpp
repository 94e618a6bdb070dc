/*
 * Checks how a scene's root gates input and tells the objects below it about unloading. The
 * fixture loads one scene and subscribes two streams through the root, one with an asynchronous
 * handler and one with a plain handler. Each tap that gets through opens a run that the test ends
 * by hand, so the state during a run can be inspected. The gate belongs to the root, so a run
 * started by one stream also holds back the other.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/scenes/ApplicationQuit.h"
#include "platform/reactive/Subject.h"
#include "platform/runtime/Exceptions.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "scenes_ui/scene_management/ISceneUnloadHandler.h"
#include "scenes_ui/scene_management/SceneRoot.h"
#include "tests/scenes_ui/scene_management/SceneManagementTestSupport.h"

namespace Halvex::SceneManagement {
namespace {

using Platform::Engine::GameObject;
using Platform::Tasks::Task;
using Platform::Tasks::TaskCompletionSource;

// Writes its tag on each unload call, so the journal shows which handlers ran and in what order.
class UnloadRecorder : public Platform::Engine::Component, public ISceneUnloadHandler {
public:
    UnloadRecorder(std::vector<std::string>& journal, std::string tag) : journal(journal), tag(std::move(tag)) {}
    void OnSceneUnload() override { journal.push_back(tag); }

private:
    // A reference to the fixture's journal, which must outlive this component.
    std::vector<std::string>& journal;
    std::string tag;
};

struct SceneRootTest : Testing::NavigationFixture, ::testing::Test {
    Platform::Reactive::Subject<int> taps;
    Platform::Reactive::Subject<int> others;
    std::vector<int> delivered;
    // One source for each tap that got through, in order: runs[0] ends the first. Values from the
    // other stream add to delivered but not here.
    std::vector<TaskCompletionSource<>> runs;

    SceneRootTest() {
        scenes.RegisterScene("A", [this](Platform::Engine::SceneBuilder& builder) {
            GameObject& root = builder.CreateRoot("A/Root");
            root.AddComponent<SceneRoot>();
            root.AddComponent<UnloadRecorder>(journal, "root");
            GameObject& hidden = root.CreateChild("hidden");
            // Inactive on purpose, to show that handlers on inactive objects are called too.
            hidden.SetActive(false);
            hidden.AddComponent<UnloadRecorder>(journal, "hidden");
            // Sits on a second root object, outside the SceneRoot's hierarchy, so its tag must not
            // appear in the journal.
            builder.CreateRoot("A/Second").AddComponent<UnloadRecorder>(journal, "not below the root");
        });
        (void)scenes.LoadSceneAsync("A", Platform::Engine::LoadSceneMode::Additive);
        // The load needs a frame to finish; before that, Root() has nothing to dereference.
        Frames(1);
    }
    SceneRoot& Root() { return *scenes.FindComponentInScene<SceneRoot>(scenes.GetSceneByName("A")); }
    Platform::Reactive::DisposablePtr GateAsync(InputWhileRunning whileRunning) {
        // The handler returns a pending task, so the run stays open until the test completes its
        // source.
        return Root().SubscribeWhereSceneIsInteractable(
            taps,
            [this](int tap) {
                delivered.push_back(tap);
                return runs.emplace_back().Task();
            },
            whileRunning);
    }
    Platform::Reactive::DisposablePtr GateOthers() {
        return Root().SubscribeWhereSceneIsInteractable(others, [this](int value) { delivered.push_back(value); });
    }
};

TEST_F(SceneRootTest, ARunningHandlerBlocksTheWholeSceneUntilItEnds) {
    auto gated = GateAsync(InputWhileRunning::Dropped);
    auto other = GateOthers();
    taps.OnNext(1);
    // This value and the 100 are dropped, not stored: after the run ends only 101 and 3 arrive.
    taps.OnNext(2);
    others.OnNext(100);
    EXPECT_EQ(delivered, (std::vector<int>{1}));
    EXPECT_FALSE(Root().IsInteractable());
    runs[0].SetResult();
    EXPECT_TRUE(Root().IsInteractable());
    // A plain handler has no run to wait for, so the gate is open again for the next tap.
    others.OnNext(101);
    taps.OnNext(3);
    EXPECT_EQ(delivered, (std::vector<int>{1, 101, 3}));
    gated->Dispose();
    other->Dispose();
}

TEST_F(SceneRootTest, ASceneThatStartsUnloadingDuringARunStaysClosed) {
    auto gated = GateAsync(InputWhileRunning::Dropped);
    taps.OnNext(1);
    // Closes the scene while the run is pending. The end of the run must not reopen it, as it
    // would in a scene that stays.
    Root().OnBeforeSceneUnload();
    runs[0].SetResult();
    EXPECT_FALSE(Root().IsInteractable());
    taps.OnNext(2);
    EXPECT_EQ(delivered, (std::vector<int>{1}));
    gated->Dispose();
}

TEST_F(SceneRootTest, WithoutBlockingRunsOverlap) {
    auto gated = GateAsync(InputWhileRunning::Taken);
    taps.OnNext(1);
    // Arrives while the first run is still pending and starts a second one beside it.
    taps.OnNext(2);
    EXPECT_EQ(delivered, (std::vector<int>{1, 2}));
    EXPECT_TRUE(Root().IsInteractable());
    gated->Dispose();
}

TEST_F(SceneRootTest, AFailingRunIsLoggedAndGivesTheSceneItsInputBack) {
    auto gated = GateAsync(InputWhileRunning::Dropped);
    taps.OnNext(1);
    // The failure goes to the log and must still release the gate; otherwise one bad handler would
    // lock the scene's input.
    runs[0].SetException(std::make_exception_ptr(Platform::Runtime::InvalidOperationException("tap failed")));
    EXPECT_TRUE(Root().IsInteractable());
    EXPECT_EQ(log->Count(Platform::Engine::LogLevel::Exception), 1u);
    taps.OnNext(2);
    EXPECT_EQ(delivered, (std::vector<int>{1, 2}));
    gated->Dispose();
}

TEST_F(SceneRootTest, UnloadHandlersRunBelowTheRootInactiveOnesIncludedAndAtQuit) {
    Root().OnSceneUnload();
    EXPECT_EQ(journal, (std::vector<std::string>{"root", "hidden"}));
    journal.clear();
    // The earlier direct call does not use up the notification: quitting tells the same handlers
    // again.
    Platform::Engine::ApplicationQuit::Of(engine).Quit();
    EXPECT_EQ(journal, (std::vector<std::string>{"root", "hidden"}));
}

TEST_F(SceneRootTest, GetFindsTheRootOfAnObjectsSceneAndRemembersAMissingOne) {
    // Index 1 is "A/Second", which has no SceneRoot itself, so the root must be found through the
    // scene.
    GameObject& second = *scenes.GetSceneByName("A").GetRootGameObjects()[1];
    EXPECT_EQ(SceneRoot::Get(second), &Root());

    scenes.RegisterScene("B", [](Platform::Engine::SceneBuilder& builder) {
        // Inactive so that a SceneRoot added to it later is not enabled at once.
        builder.CreateRoot("B/First", Platform::Engine::StartsActive::No);
        builder.CreateRoot("B/Second");
    });
    (void)scenes.LoadSceneAsync("B", Platform::Engine::LoadSceneMode::Additive);
    Frames(1);
    std::vector<GameObject*> roots = scenes.GetSceneByName("B").GetRootGameObjects();
    EXPECT_EQ(SceneRoot::Get(*roots[1]), nullptr);
    auto& late = roots[0]->AddComponent<SceneRoot>();  // on an inactive object: not enabled
    EXPECT_EQ(SceneRoot::Get(*roots[1]), nullptr);
    // The extension needs the root of the component's scene and throws when there is none, instead
    // of subscribing without a gate.
    EXPECT_THROW(SceneManagementExtensions::SubscribeWhereSceneIsInteractable(
                     others, roots[1]->AddComponent<UnloadRecorder>(journal, "x"), [](int) {}),
                 Platform::Runtime::NullReferenceException);
    // Enabling the late root must replace the missing result remembered by the lookups above.
    roots[0]->SetActive(true);
    EXPECT_EQ(SceneRoot::Get(*roots[1]), &late);
    EXPECT_TRUE(late.IsInteractable());
    EXPECT_FALSE(late.IsUnloadingOrUnloaded());
}

}  // namespace
}  // namespace Halvex::SceneManagement

/*
 * Checks loading, unloading, lookup and templates of the scene system, and the handlers run on
 * quitting. A test registers a builder under a name, asks for a load or unload, and steps the
 * engine; accepted requests are carried out at the end of that step. Results are then read from
 * the operation, the scene, the log and a journal in which components record their lifecycle
 * calls. Failed requests keep their exception in the operation instead of throwing it at the
 * caller.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/scenes/ApplicationQuit.h"
#include "platform/engine/scenes/SceneSystem.h"
#include "platform/runtime/Exceptions.h"
#include "platform/tasks/Waits.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace Platform::Engine {
namespace {

using Testing::EngineFixture;

// Records what it saw of its wired field when it woke.
class Wired : public Component {
public:
    explicit Wired(std::vector<std::string>& journal) : journal(journal) {}
    Handle<GameObject> partner;
    std::string label;

protected:
    // Reads partner at the moment of waking, so "none" in the journal would mean that Awake ran
    // before the builder had wired the field.
    void Awake() override { journal.push_back(label + ".Awake partner=" + (partner ? partner->Name() : "none")); }
    void Start() override { journal.push_back(label + ".Start"); }
    void OnDestroy() override { journal.push_back(label + ".OnDestroy"); }

private:
    std::vector<std::string>& journal;
};

class Marker : public Component {};

// Outlives the engine, whose teardown still writes to it.
struct JournalHolder {
    std::vector<std::string> journal;
};

// Bases are destroyed in reverse order, so the engine in EngineFixture goes first and its
// components can still write to the journal. As a member of this struct the journal would be gone
// by then.
struct SceneSystemTest : JournalHolder, EngineFixture, ::testing::Test {
    SceneSystem& scenes = SceneSystem::Of(engine);

    void RegisterTwoRootScene(const std::string& name) {
        // Stored now and run when the scene is loaded, after this function has returned, so name
        // is captured by copy. The label and partner are set after AddComponent returns, which
        // works because Awake waits until the builder is finished.
        scenes.RegisterScene(name, [this, name](SceneBuilder& builder) {
            GameObject& first = builder.CreateRoot(name + "/A");
            GameObject& second = builder.CreateRoot(name + "/B");
            auto& wired = first.AddComponent<Wired>(journal);
            wired.label = name;
            wired.partner = Handle<GameObject>(second);
        });
    }

    std::vector<std::string> RootNames(const Scene& scene) {
        std::vector<std::string> names;
        for (GameObject* root : scene.GetRootGameObjects()) names.push_back(root->Name());
        return names;
    }
};

TEST_F(SceneSystemTest, LoadCompletesAtTheEndOfTheFrameWithEveryFieldWiredBeforeAwake) {
    RegisterTwoRootScene("s_One");
    auto operation = scenes.LoadSceneAsync("s_One", LoadSceneMode::Single);
    EXPECT_FALSE(operation->IsDone());
    EXPECT_FALSE(scenes.GetSceneByName("s_One").IsLoaded());

    engine.Step(0.1f);
    EXPECT_TRUE(operation->IsDone());
    EXPECT_EQ(operation->Error(), nullptr);
    Scene scene = scenes.GetSceneByName("s_One");
    EXPECT_TRUE(scene.IsLoaded());
    EXPECT_EQ(scene.BuildIndex(), 0);
    EXPECT_EQ(scenes.ActiveScene(), scene);
    EXPECT_EQ(RootNames(scene), (std::vector<std::string>{"s_One/A", "s_One/B"}));
    // One Awake and no Start: Start follows in the next step. The partner's name shows that a
    // reference to a root created later in the builder was already in place.
    EXPECT_EQ(journal, (std::vector<std::string>{"s_One.Awake partner=s_One/B"}));

    engine.Step(0.1f);
    EXPECT_EQ(journal.back(), "s_One.Start");
}

TEST_F(SceneSystemTest, AwaitingALoadResumesAtTheUpdateAfterItIsCarriedOut) {
    RegisterTwoRootScene("s_One");
    bool resumed = false;
    // The coroutine reaches scenes and resumed through this lambda object, so the lambda has to
    // live until the task is finished. Calling a temporary one would leave the resumed body with a
    // dangling closure.
    auto await = [&]() -> Tasks::Task<void> {
        co_await Tasks::ToTask(scenes.LoadSceneAsync("s_One", LoadSceneMode::Additive));
        resumed = true;
    };
    Tasks::Task<void> task = await();
    engine.Step(0.1f);  // carried out at the end of this frame
    EXPECT_FALSE(resumed);
    engine.Step(0.1f);  // seen by the poll at this frame's update
    EXPECT_TRUE(resumed);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST_F(SceneSystemTest, ANameNotInTheBuildIsRefusedAtOnceAndLogged) {
    // Done without a step, since an unknown name does not wait for the end of the frame. The error
    // is kept in the operation as well as logged, and a task made from the operation afterwards is
    // already faulted.
    auto operation = scenes.LoadSceneAsync("s_Missing", LoadSceneMode::Additive);
    ASSERT_TRUE(operation->IsDone());
    EXPECT_THROW(std::rethrow_exception(operation->Error()), Runtime::ArgumentException);
    EXPECT_EQ(log->Count(LogLevel::Exception), 1u);
    Tasks::Task<void> awaited = Tasks::ToTask(operation);
    EXPECT_TRUE(awaited.IsFaulted());
    (void)awaited.Exception();
}

TEST_F(SceneSystemTest, SingleLoadReplacesEveryLoadedSceneButKeepsPersistentObjects) {
    RegisterTwoRootScene("s_One");
    RegisterTwoRootScene("s_Two");
    RegisterTwoRootScene("s_Three");
    std::vector<std::string> events;
    auto loadedEvents = scenes.OnSceneLoaded().Add([&](Scene s) { events.push_back("+" + s.Name()); });
    auto unloadedEvents = scenes.OnSceneUnloaded().Add([&](Scene s) { events.push_back("-" + s.Name()); });

    (void)scenes.LoadSceneAsync("s_One", LoadSceneMode::Single);
    (void)scenes.LoadSceneAsync("s_Two", LoadSceneMode::Additive);
    engine.Step(0.1f);
    // Made at run time while s_One is active: it belongs to s_One.
    Handle<GameObject> runtimeRoot(engine.CreateGameObject("made later"));
    Handle<GameObject> survivor(engine.CreateGameObject("survivor"));
    // Called on a child, yet the whole tree moves: survivor, its root, is what then reports the
    // persistent scene.
    scenes.DontDestroyOnLoad(survivor->CreateChild("child"));
    EXPECT_EQ(scenes.SceneOf(*runtimeRoot), scenes.GetSceneByName("s_One"));
    EXPECT_EQ(scenes.SceneOf(*survivor).Name(), "DontDestroyOnLoad");

    (void)scenes.LoadSceneAsync("s_Three", LoadSceneMode::Single);
    engine.Step(0.1f);
    // The old scenes go in the order they were loaded, and both are gone before the new one is
    // announced.
    EXPECT_EQ(events, (std::vector<std::string>{"+s_One", "+s_Two", "-s_One", "-s_Two", "+s_Three"}));
    EXPECT_FALSE(runtimeRoot);
    EXPECT_TRUE(survivor);
    ASSERT_EQ(scenes.LoadedSceneCount(), 1u);
    EXPECT_EQ(scenes.ActiveScene().Name(), "s_Three");
    EXPECT_EQ(RootNames(scenes.PersistentScene()), (std::vector<std::string>{"survivor"}));
}

TEST_F(SceneSystemTest, ARootMadeBeforeAnySceneLoadsLivesOutsideTheScenes) {
    RegisterTwoRootScene("s_One");
    RegisterTwoRootScene("s_Two");
    // No scene is active yet, so this root is filed with the persistent objects and a later Single
    // load leaves it alone.
    Handle<GameObject> early(engine.CreateGameObject("made first"));
    (void)scenes.LoadSceneAsync("s_One", LoadSceneMode::Single);
    engine.Step(0.1f);
    EXPECT_EQ(scenes.SceneOf(*early).Name(), "DontDestroyOnLoad");
    EXPECT_EQ(RootNames(scenes.GetSceneByName("s_One")), (std::vector<std::string>{"s_One/A", "s_One/B"}));
    (void)scenes.LoadSceneAsync("s_Two", LoadSceneMode::Single);
    engine.Step(0.1f);
    EXPECT_TRUE(early);
}

TEST_F(SceneSystemTest, UnloadDestroysTheRootsAndTheActiveSceneMovesOn) {
    RegisterTwoRootScene("s_One");
    RegisterTwoRootScene("s_Two");
    (void)scenes.LoadSceneAsync("s_One", LoadSceneMode::Additive);
    (void)scenes.LoadSceneAsync("s_Two", LoadSceneMode::Additive);
    engine.Step(0.1f);
    EXPECT_EQ(scenes.ActiveScene().Name(), "s_One");

    auto unload = scenes.UnloadSceneAsync("s_One");
    // Asking does not unload: the scene stays loaded until the step. Afterwards the same lookup
    // still returns a scene, now without roots.
    EXPECT_TRUE(scenes.GetSceneByName("s_One").IsLoaded());
    engine.Step(0.1f);
    EXPECT_TRUE(unload->IsDone());
    EXPECT_FALSE(scenes.GetSceneByName("s_One").IsLoaded());
    EXPECT_TRUE(scenes.GetSceneByName("s_One").GetRootGameObjects().empty());
    EXPECT_EQ(scenes.ActiveScene().Name(), "s_Two");
    EXPECT_NE(std::find(journal.begin(), journal.end(), "s_One.OnDestroy"), journal.end());

    auto again = scenes.UnloadSceneAsync("s_One");
    engine.Step(0.1f);
    ASSERT_TRUE(again->IsDone());
    EXPECT_THROW(std::rethrow_exception(again->Error()), Runtime::ArgumentException);
}

TEST_F(SceneSystemTest, LoadingALoadedSceneAdditivelyFails) {
    RegisterTwoRootScene("s_One");
    (void)scenes.LoadSceneAsync("s_One", LoadSceneMode::Additive);
    // Neither load has run when this one is asked for, so the clash is between two requests in one
    // frame. The first wins, and two roots rather than four show that the second left nothing
    // behind.
    auto second = scenes.LoadSceneAsync("s_One", LoadSceneMode::Additive);
    engine.Step(0.1f);
    ASSERT_TRUE(second->IsDone());
    EXPECT_THROW(std::rethrow_exception(second->Error()), Runtime::InvalidOperationException);
    EXPECT_EQ(scenes.GetSceneByName("s_One").RootCount(), 2u);
}

TEST_F(SceneSystemTest, ABuilderThatThrowsLeavesNothingBehind) {
    scenes.RegisterScene("s_Broken", [](SceneBuilder& builder) {
        // This root exists when the exception is thrown, so an empty root list after the step
        // means the half-built scene was taken down. The exception does not leave Step; it ends in
        // the operation and the log.
        builder.CreateRoot("half made");
        throw Runtime::InvalidOperationException("broken scene data");
    });
    auto operation = scenes.LoadSceneAsync("s_Broken", LoadSceneMode::Additive);
    engine.Step(0.1f);
    ASSERT_TRUE(operation->IsDone());
    EXPECT_NE(operation->Error(), nullptr);
    EXPECT_FALSE(scenes.GetSceneByName("s_Broken").IsLoaded());
    EXPECT_TRUE(engine.RootObjects().empty());
    EXPECT_EQ(log->Count(LogLevel::Exception), 1u);
}

TEST_F(SceneSystemTest, ComponentLookupCoversInactiveObjectsRootByRootDepthFirst) {
    Handle<Marker> expected;
    scenes.RegisterScene("s_Lookup", [&](SceneBuilder& builder) {
        // The first root and its child are both inactive, so expected is found only if the search
        // enters inactive objects and finishes the first root before going to the second.
        GameObject& first = builder.CreateRoot("first", StartsActive::No);
        GameObject& hidden = first.CreateChild("hidden");
        hidden.SetActive(false);
        expected = Handle<Marker>(hidden.AddComponent<Marker>());
        builder.CreateRoot("second").AddComponent<Marker>();
    });
    Scene scene = scenes.GetSceneByName("s_Lookup");
    EXPECT_EQ(scenes.FindComponentInScene<Marker>(scene), nullptr);
    (void)scenes.LoadSceneAsync("s_Lookup", LoadSceneMode::Additive);
    engine.Step(0.1f);
    EXPECT_EQ(scenes.FindComponentInScene<Marker>(scene), expected.Get());
    EXPECT_EQ(scenes.FindComponentsInScene<Marker>(scene).size(), 2u);
    EXPECT_FALSE(scene.GetRootGameObjects()[0]->ActiveSelf());
    EXPECT_EQ(scenes.SceneOf(expected->GetGameObject()), scene);
}

TEST_F(SceneSystemTest, TemplatesBuildInactiveThenTakeTheirOwnActiveState) {
    auto wiredTemplate = scenes.RegisterTemplate("Cell", [this](GameObject& root) {
        GameObject& icon = root.CreateChild("Icon");
        auto& wired = root.AddComponent<Wired>(journal);
        wired.label = "cell";
        wired.partner = Handle<GameObject>(icon);
    });
    scenes.RegisterTemplate(
        "Dormant", [](GameObject& root) { root.AddComponent<Marker>(); }, StartsActive::No);
    EXPECT_THROW(scenes.RegisterTemplate("Cell", {}), Runtime::ArgumentException);
    EXPECT_THROW(scenes.Instantiate("Nothing"), Runtime::KeyNotFoundException);

    GameObject& parent = engine.CreateGameObject("List");
    // The instance is built inactive, so the partner is wired before Awake although it is set
    // after AddComponent. Awake has run by the time Instantiate returns, with no step in between.
    GameObject& cell = scenes.Instantiate(*wiredTemplate, &parent);
    EXPECT_EQ(cell.Name(), "Cell");
    EXPECT_EQ(cell.Parent(), &parent);
    EXPECT_TRUE(cell.ActiveInHierarchy());
    EXPECT_EQ(journal, (std::vector<std::string>{"cell.Awake partner=Icon"}));

    Marker& dormant = scenes.InstantiateComponent<Marker>(*scenes.FindTemplate("Dormant"), &parent);
    EXPECT_FALSE(dormant.GetGameObject().ActiveSelf());
    // The template has no Wired, so the request fails. The child count of 2, the cell and one
    // Dormant, shows that no instance was left under the parent.
    EXPECT_THROW(scenes.InstantiateComponent<Wired>(*scenes.FindTemplate("Dormant"), &parent),
                 Runtime::InvalidOperationException);
    EXPECT_EQ(parent.ChildCount(), 2u);

    Handle<GameObject> instance(cell);
    engine.Destroy(cell);
    engine.Step(0.1f);
    EXPECT_FALSE(instance);
    EXPECT_EQ(journal.back(), "cell.OnDestroy");
}

TEST_F(SceneSystemTest, RegistrationRulesAndBuildIndices) {
    scenes.RegisterScene("s_First", {});
    EXPECT_THROW(scenes.RegisterScene("s_First", {}), Runtime::ArgumentException);
    EXPECT_THROW(scenes.RegisterScene("", {}), Runtime::ArgumentException);
    EXPECT_EQ(scenes.GetSceneByBuildIndex(0).Name(), "s_First");
    // The two refused registrations above added nothing, so index 1 is out of range. An unknown
    // index throws, while an unknown name gives a scene that is not valid.
    EXPECT_THROW(scenes.GetSceneByBuildIndex(1), Runtime::ArgumentOutOfRangeException);
    EXPECT_FALSE(scenes.GetSceneByName("s_Other").IsValid());
    auto operation = scenes.LoadSceneAsync(0, LoadSceneMode::Single);
    engine.Step(0.1f);
    EXPECT_TRUE(operation->IsDone());
    EXPECT_TRUE(scenes.GetSceneByBuildIndex(0).IsLoaded());
}

TEST(ApplicationQuitTest, RunsEveryHandlerOnceEvenWhenOneThrows) {
    EngineFixture fixture;
    auto& quit = ApplicationQuit::Of(fixture.engine);
    int calls = 0;
    // The failing handler is registered first, so a count of 1 shows that its exception does not
    // stop the other. The second Quit runs neither again: one call, one logged exception.
    auto failing = quit.OnQuitting([] { throw Runtime::InvalidOperationException("exit work failed"); });
    auto counting = quit.OnQuitting([&] { ++calls; });
    quit.Quit();
    quit.Quit();
    EXPECT_TRUE(quit.IsQuitting());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(fixture.log->Count(LogLevel::Exception), 1u);
}

}  // namespace
}  // namespace Platform::Engine

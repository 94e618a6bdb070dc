/*
 * Drives an engine through its public calls and checks the order in which component hooks run, how
 * activation, parenting and destruction pass through the object tree, and what handles and lookups
 * then report. Many tests share one pattern: Recorder components append tagged entries to a
 * journal, and TakeJournal empties it, so an expectation covers just what happened since the
 * previous read. Time moves when a test calls Step, which also carries out queued destruction at
 * the end of the frame. The sibling-order tests compare strings of joined names instead, partly
 * from inside destroy hooks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Handle.h"
#include "platform/runtime/Exceptions.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace Platform::Engine {
namespace {

using ::testing::ElementsAre;
using Testing::EngineFixture;
using ::testing::IsEmpty;
using Testing::Recorder;

// The journal outlives the engine, which writes to it while tearing down.
struct Journal {
    std::vector<std::string> journal;
};

// Bases are constructed in the order listed and destroyed in reverse, so Journal has to stay ahead
// of EngineFixture for the vector to be there during engine teardown.
class SceneTreeTest : public ::testing::Test, protected Journal, protected EngineFixture {
protected:
    // Returns the entries and leaves an empty journal in one step, so consecutive expectations
    // never overlap. Tests also call it for the emptying alone, to drop entries caused by their
    // set-up.
    std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }
};

TEST_F(SceneTreeTest, LifecycleOfAComponentFromCreationToDestruction) {
    GameObject& object = engine.CreateGameObject("object");
    auto& recorder = object.AddComponent<Recorder>(journal, "a");
    EXPECT_THAT(TakeJournal(), ElementsAre("a.Awake", "a.OnEnable"));

    // Start waits for the first step and runs ahead of that step's Update; the second step shows
    // that it is not repeated.
    engine.Step(0.1f);
    EXPECT_THAT(TakeJournal(), ElementsAre("a.Start", "a.Update", "a.LateUpdate"));
    engine.Step(0.1f);
    EXPECT_THAT(TakeJournal(), ElementsAre("a.Update", "a.LateUpdate"));

    object.SetActive(false);
    EXPECT_THAT(TakeJournal(), ElementsAre("a.OnDisable"));
    engine.Step(0.1f);
    EXPECT_THAT(TakeJournal(), IsEmpty());
    object.SetActive(true);
    EXPECT_THAT(TakeJournal(), ElementsAre("a.OnEnable"));  // no second Awake or Start

    // Toggling the component while its object stays active gives the same pair of hooks as
    // toggling the object.
    recorder.SetEnabled(false);
    recorder.SetEnabled(true);
    EXPECT_THAT(TakeJournal(), ElementsAre("a.OnDisable", "a.OnEnable"));

    engine.Destroy(object);
    EXPECT_THAT(TakeJournal(), IsEmpty());  // only at the end of the frame
    // The queued component still gets a full frame: Update and LateUpdate come first, then
    // OnDisable and OnDestroy.
    engine.Step(0.1f);
    EXPECT_THAT(TakeJournal(), ElementsAre("a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"));
}

TEST_F(SceneTreeTest, AnInactiveObjectDefersAwakeUntilItIsActivated) {
    GameObject& object = engine.CreateGameObject("object");
    // Switched off before the component is added, so that AddComponent finds an inactive object
    // and has to hold back even Awake.
    object.SetActive(false);
    object.AddComponent<Recorder>(journal, "a");
    engine.Step(0.1f);
    EXPECT_THAT(TakeJournal(), IsEmpty());

    object.SetActive(true);
    EXPECT_THAT(TakeJournal(), ElementsAre("a.Awake", "a.OnEnable"));
    engine.Step(0.1f);
    EXPECT_THAT(TakeJournal(), ElementsAre("a.Start", "a.Update", "a.LateUpdate"));
}

TEST_F(SceneTreeTest, ADisabledComponentIsAwokenButNotStartedUntilEnabled) {
    GameObject& object = engine.CreateGameObject("object");
    auto& recorder = object.AddComponent<Recorder>(journal, "a");
    // The component was enabled when it was added, so Awake and OnEnable have already run here.
    // Disabling it before the first step leaves Start pending.
    recorder.SetEnabled(false);
    engine.Step(0.1f);
    EXPECT_THAT(TakeJournal(), ElementsAre("a.Awake", "a.OnEnable", "a.OnDisable"));

    recorder.SetEnabled(true);
    // The pending Start runs in the first step that finds the component enabled, before its first
    // Update.
    engine.Step(0.1f);
    EXPECT_THAT(TakeJournal(), ElementsAre("a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"));
}

TEST_F(SceneTreeTest, AComponentAddedDuringUpdateStartsInTheNextFrame) {
    // Adds a recorder from within its own Update, which changes the set of components while the
    // engine is running through it.
    class Spawner final : public Component {
    public:
        explicit Spawner(std::vector<std::string>& journal) : journal(journal) {}
        void Update() override {
            // The flag limits this to one recorder; without it the second step would add another,
            // and its entries would break the last expectation.
            if (!spawned) GetGameObject().AddComponent<Recorder>(journal, "late");
            spawned = true;
        }
        std::vector<std::string>& journal;
        bool spawned = false;
    };
    engine.CreateGameObject("object").AddComponent<Spawner>(journal);

    // Awake and OnEnable run inside AddComponent, in the middle of the update pass, yet the
    // newcomer gets neither Update nor LateUpdate in the same frame.
    engine.Step(0.1f);
    EXPECT_THAT(TakeJournal(), ElementsAre("late.Awake", "late.OnEnable"));
    engine.Step(0.1f);
    EXPECT_THAT(TakeJournal(), ElementsAre("late.Start", "late.Update", "late.LateUpdate"));
}

TEST_F(SceneTreeTest, ActivationFollowsTheHierarchy) {
    GameObject& parent = engine.CreateGameObject("parent");
    GameObject& child = parent.CreateChild("child");
    child.AddComponent<Recorder>(journal, "child");
    TakeJournal();

    // The parent's switch leaves the child's own flag alone and changes only the state derived
    // from the whole chain.
    parent.SetActive(false);
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_THAT(TakeJournal(), ElementsAre("child.OnDisable"));

    // A child is active only while its own flag and those of its ancestors are on. With its own
    // flag off, turning the parent back on raises nothing; the child's own switch then raises
    // OnEnable.
    child.SetActive(false);
    parent.SetActive(true);
    EXPECT_THAT(TakeJournal(), IsEmpty());
    child.SetActive(true);
    EXPECT_THAT(TakeJournal(), ElementsAre("child.OnEnable"));

    GameObject& inactiveRoot = engine.CreateGameObject("inactive root");
    inactiveRoot.SetActive(false);
    // The child was active until here, so the move alone is enough to raise OnDisable, at once and
    // without a step.
    child.SetParent(&inactiveRoot);
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_THAT(TakeJournal(), ElementsAre("child.OnDisable"));
    EXPECT_EQ(parent.ChildCount(), 0u);
    // The child now sits below inactiveRoot, so this move would close a cycle.
    EXPECT_THROW(inactiveRoot.SetParent(&child), Runtime::InvalidOperationException);
}

// Disabled components leave gaps in the update order that are closed later;
// the order stays the order of enabling, whatever the gaps.
TEST_F(SceneTreeTest, UpdatesRunInTheOrderTheComponentsWereEnabled) {
    std::vector<Component*> components;
    for (const char* tag : {"a", "b", "c", "d", "e", "f"}) {
        // Each component gets an object of its own, so that one can be taken out of the order
        // either by disabling it or by deactivating its object.
        components.push_back(&engine.CreateGameObject(tag).AddComponent<Recorder>(journal, tag));
    }
    engine.Step(0.1f);
    TakeJournal();
    // Runs one frame and reduces its journal to the tags that updated, so "a.Update", "c.Update"
    // becomes "ac". The dot in the suffix matters: "a.LateUpdate" also ends with "Update" but not
    // with ".Update".
    auto updates = [&] {
        engine.Step(0.1f);
        std::string order;
        for (const std::string& entry : TakeJournal()) {
            if (entry.ends_with(".Update")) order += entry.substr(0, entry.find('.'));
        }
        return order;
    };

    // From abcdef, b and d drop out, which leaves acef. Enabling b again puts it at the back and
    // not in its old place: acefb.
    components[1]->SetEnabled(false);
    components[3]->GetGameObject().SetActive(false);
    components[1]->SetEnabled(true);
    EXPECT_EQ(updates(), "acefb");
    // Only b is left after this loop. Then d returns through its object and c through its own
    // flag, in that order, which gives bdc.
    for (const std::size_t i : {0, 2, 4, 5}) components[i]->SetEnabled(false);
    components[3]->GetGameObject().SetActive(true);
    components[2]->SetEnabled(true);
    EXPECT_EQ(updates(), "bdc");
}

TEST_F(SceneTreeTest, DestroyingAnObjectTakesItsChildrenAndEndsTheirHandles) {
    GameObject& parent = engine.CreateGameObject("parent");
    GameObject& child = parent.CreateChild("child");
    auto& recorder = child.AddComponent<Recorder>(journal, "child");
    // Handles are taken while the targets live. The references above must not be used after the
    // step below, whereas the handles can still be asked.
    Handle<GameObject> parentHandle(parent);
    Handle<GameObject> childHandle(child);
    Handle<Recorder> componentHandle(recorder);
    TakeJournal();

    engine.Destroy(parent);
    EXPECT_TRUE(childHandle);  // present until the end of the frame
    engine.Step(0.1f);

    // Four ways to ask about a target that is gone: the handle tests false, equals nullptr and
    // returns nullptr from Get, while the arrow operator throws instead of reaching a dead object.
    EXPECT_FALSE(parentHandle);
    EXPECT_TRUE(childHandle == nullptr);
    EXPECT_EQ(componentHandle.Get(), nullptr);
    EXPECT_THROW(componentHandle->Enabled(), Runtime::NullReferenceException);
    EXPECT_THAT(TakeJournal(),
                ElementsAre("child.Start", "child.Update", "child.LateUpdate", "child.OnDisable", "child.OnDestroy"));
    // The parent was the only root, so nothing may be left at the top of the tree.
    EXPECT_TRUE(engine.RootObjects().empty());
}

TEST_F(SceneTreeTest, DestroyImmediateAndComponentDestroy) {
    GameObject& object = engine.CreateGameObject("object");
    auto& first = object.AddComponent<Recorder>(journal, "first");
    object.AddComponent<Recorder>(journal, "second");
    Handle<Recorder> firstHandle(first);
    TakeJournal();

    // Destroy also takes a single component; its object and the other component stay.
    engine.Destroy(first);
    engine.Step(0.1f);
    EXPECT_FALSE(firstHandle);
    EXPECT_EQ(object.ComponentCount(), 1u);
    // Hooks run phase by phase across the components: both Starts, both Updates, then both
    // LateUpdates. Only after that is the queued component taken down.
    EXPECT_THAT(TakeJournal(),
                ElementsAre("first.Start", "second.Start", "first.Update", "second.Update", "first.LateUpdate",
                            "second.LateUpdate", "first.OnDisable", "first.OnDestroy"));

    Handle<GameObject> objectHandle(object);
    // Needs no step: when the call returns, the hooks have run and the handle is empty.
    engine.DestroyImmediate(object);
    EXPECT_FALSE(objectHandle);
    EXPECT_THAT(TakeJournal(), ElementsAre("second.OnDisable", "second.OnDestroy"));
}

TEST_F(SceneTreeTest, HandlesCompareByLiveTarget) {
    GameObject& a = engine.CreateGameObject("a");
    GameObject& b = engine.CreateGameObject("b");
    // A handle can be made from a reference or a pointer, and one made from nothing is empty.
    Handle<GameObject> ha(a), hb(b), ha2(&a), empty;
    EXPECT_TRUE(ha == ha2);
    EXPECT_FALSE(ha == hb);
    EXPECT_TRUE(empty == nullptr);
    // The handles differed while their targets lived, so equality between two handles can change
    // as objects are destroyed.
    engine.DestroyImmediate(a);
    engine.DestroyImmediate(b);
    EXPECT_TRUE(ha == hb);  // both absent
}

// Does not derive from Component, so lookups and handles have to get from a component to this
// interface. The virtual base lets a class that reaches Runtime::Object by several virtual paths
// hold it just once.
class IClickHandler : public virtual Runtime::Object {
public:
    virtual void Click() = 0;
};

class Button final : public Component, public IClickHandler {
public:
    void Click() override { ++clicks; }
    int clicks = 0;
};

// Implements no interface, which makes it the component that a search for IClickHandler has to
// pass over.
class Label final : public Component {};

TEST_F(SceneTreeTest, ComponentsAreFoundByClassOrInterfaceInTheTree) {
    GameObject& root = engine.CreateGameObject("root");
    root.AddComponent<Label>();
    // Created before the shown child, so it comes first in the tree. A search that returns the
    // other button must therefore have skipped this one for being inactive.
    GameObject& hidden = root.CreateChild("hidden");
    hidden.SetActive(false);
    auto& hiddenButton = hidden.AddComponent<Button>();
    GameObject& shown = root.CreateChild("shown");
    auto& shownButton = shown.AddComponent<Button>();

    EXPECT_EQ(root.GetComponent<IClickHandler>(), nullptr);
    EXPECT_NE(root.GetComponent<Label>(), nullptr);
    // Inactive objects are left out by default. With IncludeInactive::Yes the hidden button wins
    // because results follow the order of the children.
    EXPECT_EQ(root.GetComponentInChildren<IClickHandler>(), &shownButton);
    EXPECT_EQ(root.GetComponentInChildren<IClickHandler>(Platform::Engine::IncludeInactive::Yes), &hiddenButton);
    EXPECT_THAT(root.GetComponentsInChildren<IClickHandler>(Platform::Engine::IncludeInactive::Yes),
                ElementsAre(static_cast<IClickHandler*>(&hiddenButton), static_cast<IClickHandler*>(&shownButton)));
    EXPECT_THAT(root.GetComponentsInChildren<Button>(), ElementsAre(&shownButton));
    // This search goes upward: the shown object has no label of its own, so the root's is found.
    EXPECT_EQ(shownButton.GetComponentInParent<Label>(), root.GetComponent<Label>());

    // A handle can follow a component through an interface pointer, and it empties when the
    // component goes down with its object.
    Handle<IClickHandler> handler(static_cast<IClickHandler*>(&shownButton));
    handler->Click();
    EXPECT_EQ(shownButton.clicks, 1);
    engine.DestroyImmediate(shown);
    EXPECT_FALSE(handler);
}

TEST_F(SceneTreeTest, AThrowingHookIsLoggedAndTheFrameGoesOn) {
    // Throws on each Update and is added before the recorder on the same object, so the recorder's
    // hooks are the ones a lost frame would drop.
    class Faulty final : public Component {
    public:
        void Update() override { throw Runtime::InvalidOperationException("faulty update"); }
    };
    GameObject& object = engine.CreateGameObject("faulty object");
    object.AddComponent<Faulty>();
    object.AddComponent<Recorder>(journal, "next");
    TakeJournal();

    engine.Step(0.1f);

    EXPECT_THAT(TakeJournal(), ElementsAre("next.Start", "next.Update", "next.LateUpdate"));
    // An ASSERT, because the next line reads entry 0, which has to exist. The exception is also
    // expected to be the first thing logged.
    ASSERT_EQ(log->Count(LogLevel::Exception), 1u);
    const LogEntry& entry = log->Entries()[0];
    EXPECT_TRUE(entry.Unhandled);
    EXPECT_THAT(entry.Message, ::testing::HasSubstr("faulty update"));
    EXPECT_THAT(entry.ContextName, ::testing::HasSubstr("faulty object"));
}

TEST(EngineTeardown, DestroysTheSceneWithItsHooks) {
    // Declared outside the block, so that it is still alive when the engine's destructor runs the
    // hooks and can be read afterwards.
    std::vector<std::string> journal;
    {
        // Uses a bare engine instead of the fixture so that the test decides when it ends.
        Engine engine{EngineSettings{.LogToStandardError = false}};
        engine.CreateGameObject("object").CreateChild("child").AddComponent<Recorder>(journal, "c");
    }
    // No step was made, so there is no Start or Update between OnEnable and OnDisable.
    EXPECT_THAT(journal, ElementsAre("c.Awake", "c.OnEnable", "c.OnDisable", "c.OnDestroy"));
}

}  // namespace
}  // namespace Platform::Engine

namespace Platform::Engine {
namespace {

// Joins the names in index order, so that a whole order can be compared as one short string such
// as "acdb".
std::string ChildNames(const GameObject& parent) {
    std::string names;
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) names += parent.Child(i).Name();
    return names;
}

TEST(SiblingOrder, MovesOneChildAndKeepsTheOthersInOrder) {
    Testing::EngineFixture fixture;
    GameObject& parent = fixture.engine.CreateGameObject("parent");
    for (const char* name : {"a", "b", "c", "d"}) parent.CreateChild(name);
    GameObject& b = parent.Child(1);
    b.SetAsLastSibling();
    EXPECT_EQ(ChildNames(parent), "acdb");
    EXPECT_EQ(b.SiblingIndex(), 3u);
    b.SetAsFirstSibling();
    EXPECT_EQ(ChildNames(parent), "bacd");
    // The index is the place in the finished list: from bacd, taking b out leaves acd, and putting
    // it at 2 gives acbd.
    b.SetSiblingIndex(2);
    EXPECT_EQ(ChildNames(parent), "acbd");
    // An index past the end is clamped: with four children, 99 means the last place, 3.
    b.SetSiblingIndex(99);
    EXPECT_EQ(ChildNames(parent), "acdb");
}

// Runs a callback from OnDestroy, which lets a test read the tree while the owner is being taken
// down.
class DestroyWatcher final : public Component {
public:
    explicit DestroyWatcher(std::function<void()> onDestroy) : onDestroy(std::move(onDestroy)) {}

protected:
    void OnDestroy() override { onDestroy(); }

private:
    std::function<void()> onDestroy;
};

// Objects leave from the front, the middle and the end, several without a
// read in between, while others are added, moved and reparented: every read
// of the order, also from the destroy hooks, sees it exact.
TEST(SiblingOrder, ObjectsLeavingAnywhereLeaveTheOrderExactForEveryReader) {
    for (const bool roots : {false, true}) {
        SCOPED_TRACE(roots ? "roots" : "children of one parent");
        // These locals are declared before the fixture, so they outlive the engine, whose teardown
        // still runs the watchers' hooks and reads them.
        std::vector<std::string> seen;
        bool watching = true;
        // Entries are not removed when objects die, so only names still in the tree may be looked
        // up and dereferenced.
        std::map<std::string, GameObject*> objects;
        std::function<std::string()> names;
        Testing::EngineFixture fixture;
        Engine& engine = fixture.engine;
        GameObject* parent = roots ? nullptr : &engine.CreateGameObject("parent");
        // Assigned here and not where it is declared, because it needs the engine and the parent.
        // It covers both rounds, reading either the roots or the children of the parent.
        names = [&] {
            std::string all;
            const std::size_t count = roots ? engine.RootCount() : parent->ChildCount();
            for (std::size_t i = 0; i < count; ++i) all += (roots ? engine.Root(i) : parent->Child(i)).Name();
            return all;
        };
        for (const char* name : {"a", "b", "c", "d", "e", "f", "g"}) {
            GameObject& object = engine.CreateGameObject(name, parent);
            objects[name] = &object;
            // The name is copied because the loop variable is gone when the hook runs; everything
            // else is captured by reference and lives longer.
            object.AddComponent<DestroyWatcher>([&, name] {
                if (!watching) return;
                seen.push_back(std::string(name) + ":" + names() + ":" + std::to_string(objects[name]->SiblingIndex()));
            });
        }
        // Queues one from the middle, the last, the first, and then one from what remains, all for
        // the end of the same frame.
        for (const char* name : {"b", "g", "a", "d"}) engine.Destroy(*objects[name]);
        engine.Step(0.1f);
        // An object is still listed during its own hook and gone by the next one. So g, at 6 in
        // abcdefg, reports 5 once b has left.
        EXPECT_THAT(seen, ElementsAre("b:abcdefg:1", "g:acdefg:5", "a:acdef:0", "d:cdef:1"));
        EXPECT_EQ(names(), "cef");

        // The order grows to cefhijk; i and j leave, l is appended, and h moves below c. That
        // leaves cefkl, with k at 3.
        for (const char* name : {"h", "i", "j", "k"}) objects[name] = &engine.CreateGameObject(name, parent);
        engine.DestroyImmediate(*objects["i"]);
        engine.DestroyImmediate(*objects["j"]);
        engine.CreateGameObject("l", parent);
        objects["h"]->SetParent(objects["c"]);
        EXPECT_EQ(names(), "cefkl");
        EXPECT_EQ(objects["k"]->SiblingIndex(), 3u);

        GameObject& l = roots ? engine.Root(4) : parent->Child(4);
        // Moving l to the front gives lcefk. Taking c out leaves lefk, and putting it at 3 gives
        // lefck.
        l.SetAsFirstSibling();
        objects["c"]->SetSiblingIndex(3);
        EXPECT_EQ(names(), "lefck");
        // Removing l and k leaves efc, so c moves from 3 to 2 although it was not touched itself.
        engine.DestroyImmediate(l);
        engine.DestroyImmediate(*objects["k"]);
        EXPECT_EQ(objects["c"]->SiblingIndex(), 2u);
        // In the roots round the parent is null, which makes h a root again. In both rounds it
        // joins at the end.
        objects["h"]->SetParent(parent);
        EXPECT_EQ(names(), "efch");
        EXPECT_EQ(objects["h"]->SiblingIndex(), 3u);
        // Four objects are left, so index 4 is the first one out of range.
        EXPECT_THROW((void)(roots ? engine.Root(4) : parent->Child(4)), std::out_of_range);
        // Silences the watchers before the fixture goes out of scope; otherwise their hooks would
        // read the order and the sibling indices in the middle of engine teardown.
        watching = false;
    }
}

}  // namespace
}  // namespace Platform::Engine

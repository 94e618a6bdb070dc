/*
 * Fills keyed sequences through an ActionSequenceManager and steps frames to see when they start,
 * how keys map to them and what outlives the manager. Get returns the sequence gathered under a
 * key and the extension functions fill it; at the manager's phase the gathered sequences start and
 * their keys are free again. A sequence that waits on a gate then goes on without the manager's
 * loop and keeps IsAnySequenceRunning up until it ends. Initialize has to come before the steps,
 * because it starts that loop.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AssetDatabase.h"
#include "platform/engine/EngineTime.h"
#include "platform/engine/FrameWaiter.h"
#include "platform/runtime/Exceptions.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "tests/platform/tasks/TaskTestSupport.h"
#include "toolkit/action_sequences/ActionSequenceManager.h"
#include "toolkit/action_sequences/ActionSequenceManagerReactiveAsset.h"
#include "toolkit/action_sequences/IActionSequenceExtensions.h"

namespace Halvex::ActionSequences {
namespace {

using namespace IActionSequenceExtensions;
using Platform::Engine::FramePhase;
using Platform::Engine::LogLevel;
using Platform::Tasks::Task;
using Platform::Tasks::TaskCompletionSource;
using Platform::Tasks::Testing::AtPhase;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ActionSequenceManagerTest : public ::testing::Test, protected Platform::Tasks::Testing::EngineFixture {
protected:
    // Base classes are constructed before members, so the engine fixture is in place before the
    // manager exists and its loop starts. Tests that need another phase or lifetime make a second
    // manager and initialize it themselves.
    ActionSequenceManagerTest() { manager.Initialize(); }

    // Notes "<name>@<frame> <phase>".
    IActionSequence::Action Note(std::string name) {
        return [this, name] {
            // There is no phase outside a step, so work resumed by a SetResult in the test body is
            // tagged "between", with the number of the last frame.
            const auto phase = engine.CurrentPhase();
            journal.push_back(name + "@" + std::to_string(Frame()) + " " + (phase ? ToString(*phase) : "between"));
        };
    }
    IActionSequence::TaskFactory Gated(std::string name, TaskCompletionSource<> gate) {
        return [this, name, gate]() -> Task<void> {
            journal.push_back(name + " start");
            co_await gate.Task();
            journal.push_back(name + " end");
        };
    }
    bool Running() const { return manager.IsAnySequenceRunning()->Value(); }

    ActionSequenceManager manager;
    std::vector<std::string> journal;
};

TEST_F(ActionSequenceManagerTest, SequencesBuiltInAFrameStartTogetherAtItsEnd) {
    AtPhase build([&] {
        ChainCallback(manager.Get("first"), 0, Note("first"));
        ChainCallback(manager.Get("second"), 0, Note("second"));
    });
    // Samples the flag one phase before the default start, showing that a sequence counts as
    // running from the moment it is fetched, before its callback has run.
    AtPhase postLate([&] { journal.push_back(Running() ? "running" : "idle"); });
    engine.Schedule(build, FramePhase::Update);
    engine.Schedule(postLate, FramePhase::PostLateUpdate);
    Steps(1);
    EXPECT_THAT(journal, ElementsAre("running", "first@1 LastPostLateUpdate", "second@1 LastPostLateUpdate"));
    EXPECT_FALSE(Running());
}

TEST_F(ActionSequenceManagerTest, ThePhaseIsConfigurable) {
    // The keys belong to each manager: "k" below names two separate sequences, one here and one in
    // the fixture's manager, started at different phases of the same frame.
    ActionSequenceManager early(FramePhase::PostLateUpdate);
    early.Initialize();
    Steps(1);  // the loop waits from the next frame on
    ChainCallback(early.Get("k"), 0, Note("early"));
    ChainCallback(manager.Get("k"), 0, Note("default"));
    Steps(1);
    EXPECT_THAT(journal, ElementsAre("early@2 PostLateUpdate", "default@2 LastPostLateUpdate"));
}

TEST_F(ActionSequenceManagerTest, AnEmptySequenceCountsAsRunningFromItsGetUntilThePhase) {
    std::vector<bool> published;
    auto subscription = manager.IsAnySequenceRunning()->Subscribe([&](bool running) { published.push_back(running); });
    manager.Get("empty");
    EXPECT_TRUE(Running());
    Steps(1);
    EXPECT_FALSE(Running());
    // The first false is the value delivered on subscribing, the true comes from Get, and the last
    // false from the phase, where the empty sequence ends at once.
    EXPECT_THAT(published, ElementsAre(false, true, false));
}

TEST_F(ActionSequenceManagerTest, AKeyNamesOneSequencePerFrame) {
    IActionSequence& first = manager.Get("k");
    // A string literal and a std::string with the same text are the same key.
    EXPECT_EQ(&manager.Get(std::string("k")), &first);
    TaskCompletionSource<> gate;
    Chain(first, 0, Gated("old", gate));
    // Starts the sequence and leaves it waiting on the gate, so it cannot return to the pool
    // before the next Get.
    Steps(1);

    // The earlier sequence still runs; the key gives a new one.
    IActionSequence& second = manager.Get("k");
    EXPECT_NE(&second, &first);
    EXPECT_EQ(second.Count(0), 0);
    ChainCallback(second, 0, Note("new"));
    Steps(1);
    EXPECT_THAT(journal, ElementsAre("old start", "new@2 LastPostLateUpdate"));
    // "new" has finished in frame 2; the flag is still up for the old sequence alone, and falls
    // inside SetResult when that one ends.
    EXPECT_TRUE(Running());
    gate.SetResult();
    EXPECT_FALSE(Running());

    // Once finished, a sequence comes back from the pool, empty.
    IActionSequence& reused = manager.Get("k");
    // Both sequences have finished and either may be handed out, so the test accepts both and
    // relies on the count to show that it was emptied.
    EXPECT_TRUE(&reused == &first || &reused == &second);
    EXPECT_EQ(reused.Count(0), 0);
    Steps(1);
    EXPECT_THAT(journal, ElementsAre("old start", "new@2 LastPostLateUpdate", "old end"));
}

TEST_F(ActionSequenceManagerTest, KeysAreEqualByTextByTypedValueAndByIdentity) {
    enum class Left { One = 1 };
    enum class Right { One = 1 };
    // Two boxes with the same content, so that comparing by value would make them equal and only
    // identity tells them apart.
    auto object = std::make_shared<Platform::Runtime::Box<int>>(1);
    auto twin = std::make_shared<Platform::Runtime::Box<int>>(1);
    // No frame is stepped in this test, so no sequence returns to the pool, and different
    // addresses really mean different keys.
    EXPECT_EQ(&manager.Get(Left::One), &manager.Get(Left::One));
    EXPECT_NE(&manager.Get(Left::One), &manager.Get(Right::One));
    // The type is part of the key: the integer 1 and an enumerator with the value 1 do not meet,
    // just as the text "1" and the integer 1 do not.
    EXPECT_NE(&manager.Get(1), &manager.Get(Left::One));
    EXPECT_EQ(&manager.Get(object), &manager.Get(object));
    EXPECT_NE(&manager.Get(object), &manager.Get(twin));
    EXPECT_NE(&manager.Get("1"), &manager.Get(1));
    EXPECT_THROW(manager.Get(std::shared_ptr<Platform::Runtime::Object>()), Platform::Runtime::ArgumentNullException);
}

TEST_F(ActionSequenceManagerTest, ANestedSequenceIsGroupedIntoItsParentOncePerFrame) {
    // The last argument is the step of the parent "p" that will run the nested sequence; asking
    // again in the same frame gives the same object.
    IActionSequence& nested = manager.GetNested("x", "p", 2);
    EXPECT_EQ(&manager.GetNested("x", "p", 2), &nested);
    IActionSequence& parent = manager.Get("p");
    EXPECT_EQ(parent.Count(2), 1);
    // Nested keys are "<id>_<parentId>_<index>": parts that format alike meet one sequence.
    EXPECT_EQ(&manager.GetNested("y", "q_1", 2), &manager.GetNested("y_q", "1", 2));
    // The index is in the key too, so this is a second nested sequence, placed in step 1 of "p".
    // It is empty and does not delay step 2.
    EXPECT_NE(&manager.GetNested("x", "p", 1), &nested);

    TaskCompletionSource<> gate;
    Chain(nested, 0, Gated("nested", gate));
    ChainCallback(nested, 1, Note("nested after"));
    ChainCallback(parent, 3, Note("parent step 3"));
    ChainCallback(parent, 0, Note("parent step 0"));
    Steps(1);
    // The nested sequence starts only when its parent reaches step 2, after step 0, and not by
    // itself at the phase.
    EXPECT_THAT(journal, ElementsAre("parent step 0@1 LastPostLateUpdate", "nested start"));
    gate.SetResult();
    // The gate is completed outside a step, so the rest of the nested sequence and then the
    // parent's step 3 run inside SetResult.
    EXPECT_THAT(journal, ElementsAre("parent step 0@1 LastPostLateUpdate", "nested start", "nested end",
                                     "nested after@1 between", "parent step 3@1 between"));
    EXPECT_FALSE(Running());
    EXPECT_THROW(manager.GetNested("x", "p", -1), Platform::Runtime::ArgumentOutOfRangeException);
}

TEST_F(ActionSequenceManagerTest, AFailedSequenceIsLoggedAndStillFinishes) {
    ChainCallback(manager.Get("broken"), 0,
                  [] { throw Platform::Runtime::InvalidOperationException("callback broke"); });
    // The same key in the same frame adds to the same sequence, so this callback sits behind the
    // failing one and must not run.
    ChainCallback(manager.Get("broken"), 1, Note("never"));
    ChainCallback(manager.Get("sound"), 0, Note("sound"));
    Steps(1);
    EXPECT_THAT(journal, ElementsAre("sound@1 LastPostLateUpdate"));
    EXPECT_THAT(log->Messages(LogLevel::Exception),
                ElementsAre("Platform::Runtime::InvalidOperationException: callback broke"));
    EXPECT_FALSE(Running());

    // Back in the pool and empty.
    ChainCallback(manager.Get("again"), 0, Note("again"));
    // Two sequences have finished by now; taking a second one draws on both, and a leftover
    // "never" callback would show in the journal.
    manager.Get("other");
    Steps(1);
    EXPECT_THAT(journal, ElementsAre("sound@1 LastPostLateUpdate", "again@2 LastPostLateUpdate"));
}

TEST_F(ActionSequenceManagerTest, ASequenceBuiltWhileTheFramesSequencesStartRunsAtTheNextPhase) {
    ChainCallback(manager.Get("outer"), 0, [this] {
        Note("outer")();
        ChainCallback(manager.Get("inner"), 0, Note("inner"));
        // "outer" is already starting, so its key is free again and this Get returns another
        // sequence instead of adding to the running one.
        ChainCallback(manager.Get("outer"), 0, Note("outer again"));
    });
    Steps(1);
    // The outer sequence has ended, but the two built during its callback keep the flag up until
    // the next phase.
    EXPECT_TRUE(Running());
    Steps(1);
    EXPECT_THAT(journal, ElementsAre("outer@1 LastPostLateUpdate", "inner@2 LastPostLateUpdate",
                                     "outer again@2 LastPostLateUpdate"));
    EXPECT_FALSE(Running());
}

TEST_F(ActionSequenceManagerTest, DisposeEndsTheLoopQuietlyAndStartedSequencesRunOn) {
    TaskCompletionSource<> gate;
    Chain(manager.Get("started"), 0, Gated("started", gate));
    Steps(1);
    manager.Dispose();
    // A repeated Dispose must have no further effect.
    manager.Dispose();
    // Get still works on a disposed manager, but no loop is left to start what it returns, so
    // "late" stays out of the journal.
    ChainCallback(manager.Get("late"), 0, Note("late"));
    Steps(2);
    gate.SetResult();
    EXPECT_THAT(journal, ElementsAre("started start", "started end"));
    EXPECT_THAT(log->Messages(LogLevel::Exception), IsEmpty());
    EXPECT_THAT(log->Messages(LogLevel::Error), IsEmpty());
}

TEST_F(ActionSequenceManagerTest, InitializingAgainKeepsOneLoop) {
    manager.Initialize();  // as a container does for an object bound under two interfaces
    int runs = 0;
    ChainCallback(manager.Get("k"), 0, [&] { ++runs; });
    Steps(1);
    EXPECT_EQ(runs, 1);
    // One Dispose has to end everything that two Initialize calls started; a second loop left
    // alive would run the next callback and raise `runs` to 2.
    manager.Dispose();
    ChainCallback(manager.Get("k"), 0, [&] { ++runs; });
    Steps(1);
    EXPECT_EQ(runs, 1);
}

TEST_F(ActionSequenceManagerTest, ADestroyedManagerStopsItsLoopAndLetsStartedSequencesFinish) {
    auto doomed = std::make_unique<ActionSequenceManager>();
    doomed->Initialize();
    TaskCompletionSource<> gate;
    Chain(doomed->Get("k"), 0, Gated("work", gate));
    ChainCallback(doomed->Get("k"), 1, Note("after"));
    Steps(1);
    // Destroys the manager while its sequence waits. The remaining step 1 still runs when the gate
    // opens, so a started sequence cannot depend on the manager being alive.
    doomed.reset();
    gate.SetResult();
    Steps(1);
    EXPECT_THAT(journal, ElementsAre("work start", "work end", "after@1 between"));
    EXPECT_THAT(log->Messages(LogLevel::Exception), IsEmpty());
}

TEST_F(ActionSequenceManagerTest, ScenesReachTheBoundManagerThroughTheAsset) {
    Platform::Assets::AssetDatabase database;
    // The kinds are registered before loading so that the "kind" named in the JSON can be
    // resolved.
    RegisterActionSequenceAssetKinds(database.Kinds());
    database.LoadFromString("reactive/ActionSequences.json",
                            R"({"kind": "ActionSequenceManagerReactiveAsset", "Id": "ActionSequences"})");
    // The asset is looked up by its path without the ".json" extension it was loaded under.
    auto asset = database.Get<ActionSequenceManagerReactiveAsset>("reactive/ActionSequences");
    auto bound = std::make_shared<ActionSequenceManager>();
    bound->Initialize();
    asset->SetValue(bound);
    ChainCallback(asset->Value()->Get("k"), 0, Note("through the asset"));
    Steps(1);
    EXPECT_THAT(journal, ElementsAre("through the asset@1 LastPostLateUpdate"));
}

}  // namespace
}  // namespace Halvex::ActionSequences

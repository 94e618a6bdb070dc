/*
 * Builds one ActionSequence at a time, runs it and compares the order of journal lines with the
 * layout of its cells. A cell is a step and a sub-step; the run visits steps in ascending order
 * and the sub-steps within each, runs a cell's callbacks, starts its tasks together and moves on
 * when they have all completed. Gates let a test hold a task open and see what is waiting for it.
 * Most runs advance inside SetResult alone, so frames are stepped only where a task waits for one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/runtime/Exceptions.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "platform/tasks/Waits.h"
#include "tests/platform/tasks/TaskTestSupport.h"
#include "toolkit/action_sequences/ActionSequence.h"
#include "toolkit/action_sequences/IActionSequenceExtensions.h"

namespace Halvex::ActionSequences {
namespace {

using namespace IActionSequenceExtensions;
using Platform::Tasks::Task;
using Platform::Tasks::TaskCompletionSource;
using ::testing::ElementsAre;

// The enumerators have the values 0, 1 and 2, which serve directly as step indices.
enum class Step { Intro, Middle, Outro };

// Gives a task that is complete from the start: it occupies a cell for Count without holding up a
// run.
IActionSequence::TaskFactory Nothing() {
    return [] { return Platform::Tasks::CompletedTask(); };
}

class ActionSequenceTest : public ::testing::Test, protected Platform::Tasks::Testing::EngineFixture {
protected:
    IActionSequence::Action Note(std::string name) {
        return [this, name] { journal.push_back(name); };
    }
    // A task that notes its start and its end, which `gate` decides.
    IActionSequence::TaskFactory Gated(std::string name, TaskCompletionSource<> gate) {
        return [this, name, gate]() -> Task<void> {
            journal.push_back(name + " start");
            co_await gate.Task();
            journal.push_back(name + " end");
        };
    }

    ActionSequence sequence;
    std::vector<std::string> journal;
};

TEST_F(ActionSequenceTest, ChainedTasksRunOneAfterAnother) {
    TaskCompletionSource<> a, b, c;
    Chain(sequence, 0, Gated("A", a));
    Chain(sequence, 0, Gated("B", b));
    Chain(sequence, 0, Gated("C", c));
    // Run starts the first cell before it returns, so "A start" is in the journal without a frame
    // or a completed gate.
    Task<void> run = sequence.Run();
    EXPECT_THAT(journal, ElementsAre("A start"));
    a.SetResult();
    b.SetResult();
    EXPECT_THAT(journal, ElementsAre("A start", "A end", "B start", "B end", "C start"));
    c.SetResult();
    EXPECT_TRUE(run.IsCompletedSuccessfully());
}

TEST_F(ActionSequenceTest, AGroupedTaskStartsWithTheLastChainedOne) {
    TaskCompletionSource<> a, b;
    Chain(sequence, 0, Gated("A", a));
    // Group adds to the sub-step of A instead of opening one behind it, so both tasks are started
    // before either has ended.
    Group(sequence, 0, Gated("B", b));
    Task<void> run = sequence.Run();
    EXPECT_THAT(journal, ElementsAre("A start", "B start"));
    b.SetResult();
    EXPECT_FALSE(run.IsCompleted());  // the sub-step waits for all of its tasks
    a.SetResult();
    EXPECT_TRUE(run.IsCompletedSuccessfully());
}

TEST_F(ActionSequenceTest, StepsRunInOrderWhateverTheOrderOfBuilding) {
    TaskCompletionSource<> a, b;
    // Step 1 is filled before step 0 to show that the index, not the order of the calls, decides
    // when a step runs.
    Chain(sequence, 1, Gated("A", a));
    Chain(sequence, 0, Gated("B", b));
    Task<void> run = sequence.Run();
    EXPECT_THAT(journal, ElementsAre("B start"));
    b.SetResult();
    EXPECT_THAT(journal, ElementsAre("B start", "B end", "A start"));
    a.SetResult();
    EXPECT_TRUE(run.IsCompletedSuccessfully());
}

TEST_F(ActionSequenceTest, CallbacksRunInTheirCellBeforeItsTasksStart) {
    TaskCompletionSource<> first, second;
    Chain(sequence, 0, Gated("first", first));
    Chain(sequence, 0, Gated("second", second));
    // "first" is in sub-step 0 and "second" in 1. Grouping picks 1, the highest sub-step with a
    // task; chaining picks 2, one past it; inserting without a sub-step picks 0. The callbacks are
    // added in a different order from the one they run in.
    GroupCallback(sequence, 0, Note("grouped callback"));  // joins the sub-step of "second"
    ChainCallback(sequence, 0, Note("chained callback"));  // a sub-step behind both tasks
    InsertCallback(sequence, 0, Note("first callback"));
    Task<void> run = sequence.Run();
    first.SetResult();
    EXPECT_THAT(journal, ElementsAre("first callback", "first start", "first end", "grouped callback", "second start"));
    second.SetResult();
    EXPECT_THAT(journal.back(), "chained callback");
    EXPECT_TRUE(run.IsCompletedSuccessfully());
}

// What Count says after these operations on step 0.
struct CountCase {
    // Used as the test name, so it has to be unique among the cases and contain no spaces.
    const char* name;
    std::function<void(IActionSequence&)> build;
    int count;
};

class CountTest : public ActionSequenceTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(CountTest, CountsUpToTheHighestSubStepWithATask) {
    GetParam().build(sequence);
    // The count is the highest sub-step holding a task plus one, or 0 without tasks: a lone task
    // in sub-step 2 gives 3, with the empty sub-steps 0 and 1 included.
    EXPECT_EQ(sequence.Count(0), GetParam().count);
}

INSTANTIATE_TEST_SUITE_P(
    Operations, CountTest,
    ::testing::Values(CountCase{"ANewStep", [](IActionSequence&) {}, 0},
                      CountCase{"CallbacksDoNotCount", [](IActionSequence& s) { s.InsertCallback(0, 4, [] {}); }, 0},
                      CountCase{"ATaskInSubStepTwo", [](IActionSequence& s) { s.Insert(0, 2, Nothing()); }, 3},
                      CountCase{"GroupJoinsTheHighestTaskedSubStep",
                                [](IActionSequence& s) {
                                    s.Insert(0, 2, Nothing());
                                    // This callback in sub-step 5 must not attract the grouped
                                    // task. Group looks for tasks only, joins sub-step 2 and
                                    // leaves the count at 3.
                                    s.InsertCallback(0, 5, [] {});
                                    Group(s, 0, Nothing());
                                },
                                3},
                      CountCase{"GroupOnAnEmptyStepUsesTheFirst", [](IActionSequence& s) { Group(s, 0, Nothing()); },
                                1},
                      CountCase{"ChainAppends",
                                [](IActionSequence& s) {
                                    Chain(s, 0, Nothing());
                                    Chain(s, 0, Nothing());
                                    Chain(s, 0, Nothing());
                                },
                                3},
                      CountCase{"OtherStepsDoNotCount", [](IActionSequence& s) { s.Insert(1, 3, Nothing()); }, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActionSequenceTest, WorkAddedDuringTheRunToACellNotYetReachedRunsToo) {
    TaskCompletionSource<> gate;
    Chain(sequence, 0, Gated("first", gate));
    // Runs before the task of its own cell starts. What it adds to that cell is still picked up
    // ahead of the task, and step 2, which did not exist when the run began, is reached as well.
    InsertCallback(sequence, 0, [this] {
        Note("callback")();
        InsertCallback(sequence, 0, Note("added to its own cell"));
        Chain(sequence, 2, [this] {
            Note("added to a new step")();
            return Platform::Tasks::CompletedTask();
        });
    });
    // A running task that adds to its own cell (moving the cell's storage)
    // keeps its captures: the sequence holds its own copy of each factory.
    TaskCompletionSource<> late;
    Chain(sequence, 1, [this, late, name = std::string("joiner")]() -> Task<void> {
        // Step 1 has one task, in sub-step 0, so each Group call adds to the very cell whose task
        // is executing this loop.
        for (int i = 0; i < 8; ++i) Group(sequence, 1, Nothing());
        co_await late.Task();
        // Reads a captured string after the cell has grown and the task has been suspended, which
        // works only if the closure was not moved or destroyed meanwhile.
        journal.push_back(name + " end");
    });
    Task<void> run = sequence.Run();
    gate.SetResult();
    late.SetResult();
    EXPECT_THAT(journal, ElementsAre("callback", "added to its own cell", "first start", "first end", "joiner end",
                                     "added to a new step"));
    EXPECT_TRUE(run.IsCompletedSuccessfully());
}

TEST_F(ActionSequenceTest, AFailureEndsTheRunAndTheCellsAfterItDoNotRun) {
    TaskCompletionSource<> gate;
    Chain(sequence, 0, Gated("first", gate));
    // Sits in sub-step 1, so it starts only once "first" has ended, and fails a frame later from a
    // suspended state.
    Chain(sequence, 0, []() -> Task<void> {
        co_await Platform::Tasks::NextFrame();
        throw Platform::Runtime::InvalidOperationException("task broke");
    });
    ChainCallback(sequence, 1, Note("never"));
    Task<void> run = sequence.Run();
    gate.SetResult();
    // Completing the gate only brings the second task to its wait; this frame lets it go on and
    // throw.
    Steps(1);
    EXPECT_TRUE(run.IsFaulted());
    // Reading the result rethrows the task's own exception type.
    EXPECT_THROW(run.GetResult(), Platform::Runtime::InvalidOperationException);
    EXPECT_THAT(journal, ElementsAre("first start", "first end"));
}

TEST_F(ActionSequenceTest, ResetEmptiesTheCellsAndKeepsTheGrid) {
    Chain(sequence, 3, Nothing());
    // A callback does not show in Count, so the run after the reset is what proves that it is
    // gone.
    sequence.InsertCallback(1, 2, Note("old"));
    sequence.Reset();
    EXPECT_EQ(sequence.Count(3), 0);
    Task<void> run = sequence.Run();
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_TRUE(journal.empty());

    // The sequence has been reset and run once by now; building on it again must run the new
    // callback alone, without "old".
    ChainCallback(sequence, 1, Note("new"));
    sequence.Run().Forget();
    EXPECT_THAT(journal, ElementsAre("new"));
}

TEST_F(ActionSequenceTest, StepsCanBeNamedByAnEnumerationOrAnyNumber) {
    ChainCallback(sequence, Step::Outro, Note("outro"));
    InsertCallback(sequence, Step::Intro, Note("intro"));
    // Step 1 has no task to join, so the callback goes to sub-step 0.
    GroupCallback(sequence, std::int64_t{1}, Note("middle"));
    // Names the cell by a float step and an unsigned sub-step, both converted to int. It is the
    // cell that already holds "middle", and callbacks of one cell run in the order they were
    // added, so this one comes second despite its label.
    InsertCallback(sequence, 1.0f, 0u, Note("middle first"));
    sequence.Run().Forget();
    EXPECT_THAT(journal, ElementsAre("intro", "middle", "middle first", "outro"));
}

TEST(ToIndexTest, ConvertsAsTheStandardNumericConversion) {
    EXPECT_EQ(ToIndex(Step::Middle), 1);
    EXPECT_EQ(ToIndex(2.5), 2);  // halves go to the even neighbour
    EXPECT_EQ(ToIndex(3.5f), 4);
    // Rounding to even gives 0, not -1, so a value just below zero can still be a valid index.
    EXPECT_EQ(ToIndex(-0.5), 0);
    EXPECT_EQ(ToIndex(1.6), 2);
    EXPECT_EQ(ToIndex(true), 1);
    // An unsigned byte keeps its value; read as a signed one, 200 would turn into -56.
    EXPECT_EQ(ToIndex(std::uint8_t{200}), 200);
    // 2147483648 is one more than the largest int. Values that do not fit are refused, not wrapped
    // or clamped, and NaN, which has no integer value, is refused in the same way.
    EXPECT_THROW(ToIndex(std::int64_t{1} << 31), Platform::Runtime::OverflowException);
    EXPECT_THROW(ToIndex(std::numeric_limits<double>::quiet_NaN()), Platform::Runtime::OverflowException);
    EXPECT_THROW(ToIndex(3e9f), Platform::Runtime::OverflowException);
}

TEST_F(ActionSequenceTest, NegativeIndicesAndEmptyCallablesAreRefused) {
    // Even the reading call checks its index, so a negative step is an error and not simply an
    // empty step.
    EXPECT_THROW(sequence.Count(-1), Platform::Runtime::ArgumentOutOfRangeException);
    EXPECT_THROW(sequence.Insert(0, -1, Nothing()), Platform::Runtime::ArgumentOutOfRangeException);
    EXPECT_THROW(sequence.InsertCallback(-2, 0, [] {}), Platform::Runtime::ArgumentOutOfRangeException);
    // nullptr becomes an empty std::function, which is refused when it is added and not later,
    // when the run would call it.
    EXPECT_THROW(sequence.Insert(0, 0, nullptr), Platform::Runtime::ArgumentNullException);
    EXPECT_THROW(sequence.InsertCallback(0, 0, nullptr), Platform::Runtime::ArgumentNullException);
    // The refused calls must leave step 0 without a task.
    EXPECT_EQ(sequence.Count(0), 0);
}

}  // namespace
}  // namespace Halvex::ActionSequences

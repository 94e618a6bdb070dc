/*
 * Checks which tasks a TaskScope holds, how it cancels them and what it logs. The tests start
 * coroutines that mostly wait on the scope's token, step the engine by hand, then compare the
 * notes, the scope's count and the captured log. The coroutines keep references to the notes, so
 * the notes are declared before the scope and outlive it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Exceptions.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "platform/tasks/TaskScope.h"
#include "platform/tasks/Waits.h"
#include "tests/platform/tasks/TaskTestSupport.h"

namespace Platform::Tasks {
namespace {

using Testing::EngineFixture;

class TaskScopeTest : public ::testing::Test, protected EngineFixture {};

// Waits the given frames on the token, then notes that it went on.
Task<void> WaitThenNote(int frames, CancellationToken token, std::vector<std::string>& notes, std::string note) {
    // A canceled token makes this await throw, so the note below is written only after a full
    // wait.
    co_await DelayFrame(frames, Engine::FramePhase::Update, token);
    notes.push_back(std::move(note));
}

Task<void> WaitThenFail(int frames, CancellationToken token) {
    co_await DelayFrame(frames, Engine::FramePhase::Update, token);
    throw Runtime::FormatException("bad number");
}

TEST_F(TaskScopeTest, TasksLeaveAsTheyEndAndOnlyFailuresAreLogged) {
    std::vector<std::string> notes;
    TaskScope scope;
    scope.Run(WaitThenNote(1, scope.Token(), notes, "first"));
    scope.Run(WaitThenFail(2, scope.Token()));
    scope.Run(WaitThenNote(3, scope.Token(), notes, "third"));
    EXPECT_EQ(scope.Count(), 3u);

    // Frame 1 ends the first task and frame 2 fails the second, which leaves just the three-frame
    // one in the scope.
    Steps(2);
    EXPECT_EQ(notes, std::vector<std::string>{"first"});
    EXPECT_EQ(scope.Count(), 1u);
    ASSERT_EQ(log->Count(Engine::LogLevel::Exception), 1u);
    EXPECT_TRUE(log->Entries()[0].Unhandled);

    Steps(1);
    EXPECT_EQ(notes, (std::vector<std::string>{"first", "third"}));
    EXPECT_EQ(scope.Count(), 0u);
    EXPECT_EQ(log->Entries().size(), 1u);
}

TEST_F(TaskScopeTest, DestroyingTheScopeEndsItsWaitsAtOnceAndQuietly) {
    std::vector<std::string> notes;
    {
        TaskScope scope;
        scope.Run(WaitThenNote(1, scope.Token(), notes, "resumed"));
        scope.Run(WaitThenFail(1, scope.Token()));
    }
    // Both waits were due in frame 1, so one that had survived the scope would have shown itself
    // by now.
    Steps(3);
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(log->Entries().size(), 0u);
}

TEST_F(TaskScopeTest, CancelAllKeepsTheScopeUsableWithAFreshToken) {
    std::vector<std::string> notes;
    TaskScope scope;
    // This copy stays tied to the first round of work; after CancelAll the scope hands out another
    // token.
    const CancellationToken first = scope.Token();
    scope.Run(WaitThenNote(1, first, notes, "canceled"));

    scope.CancelAll();
    EXPECT_TRUE(first.IsCancellationRequested());
    EXPECT_FALSE(scope.Token().IsCancellationRequested());
    EXPECT_EQ(scope.Count(), 0u);

    scope.Run(WaitThenNote(1, scope.Token(), notes, "later"));
    Steps(2);
    EXPECT_EQ(notes, std::vector<std::string>{"later"});
}

// A task whose cancellation starts the next one (a timer that restarts
// itself, say): the new task belongs to the scope's fresh token and stays.
TEST_F(TaskScopeTest, WorkStartedByACancellationStaysInTheScope) {
    std::vector<std::string> notes;
    TaskScope scope;
    // The coroutine reads its captures through this closure object, so the lambda needs a name and
    // must live until the task has ended.
    auto restartOnCancel = [&](CancellationToken token) -> Task<void> {
        try {
            co_await DelayFrame(1, Engine::FramePhase::Update, token);
        } catch (const Runtime::OperationCanceledException&) {
            // This runs inside CancelAll, and the token must already be the fresh one. With the
            // canceled one the new wait would end at once and the note would never come.
            scope.Run(WaitThenNote(1, scope.Token(), notes, "restarted"));
        }
    };
    Task<void> first = restartOnCancel(scope.Token());
    scope.Run(first);

    scope.CancelAll();
    // The canceled task has left and the restarted one has joined, both during CancelAll.
    EXPECT_EQ(scope.Count(), 1u);
    Steps(2);
    EXPECT_EQ(notes, std::vector<std::string>{"restarted"});
}

TEST_F(TaskScopeTest, EndedTasksAreReportedNotHeldAndADisposedScopeOnlyForgets) {
    TaskScope scope;
    scope.Run(Task<void>::CompletedTask());
    scope.Run(Task<void>::FromException(std::make_exception_ptr(Runtime::FormatException("early"))));
    EXPECT_EQ(scope.Count(), 0u);
    EXPECT_EQ(log->Count(Engine::LogLevel::Exception), 1u);

    scope.Dispose();
    EXPECT_TRUE(scope.IsDisposed());
    EXPECT_TRUE(scope.Token().IsCancellationRequested());
    // On a live scope this would bring in a fresh token; after Dispose the canceled one stays.
    scope.CancelAll();
    EXPECT_TRUE(scope.Token().IsCancellationRequested());  // for good

    TaskCompletionSource<int> late;
    // The disposed scope does not count the task but still watches for its failure, which takes
    // the log from one exception to two below.
    scope.Run(late.Task());
    EXPECT_EQ(scope.Count(), 0u);
    late.SetException(std::make_exception_ptr(Runtime::FormatException("late")));
    EXPECT_EQ(log->Count(Engine::LogLevel::Exception), 2u);
    // A default-constructed handle has no task behind it and is refused even by a disposed scope.
    EXPECT_THROW(scope.Run(Task<void>()), Runtime::ArgumentException);
}

// A task that ignores the token is let go: it runs on, and the scope that
// held it may already be gone when it ends.
TEST_F(TaskScopeTest, ATaskThatIgnoresTheTokenIsLetGo) {
    std::vector<std::string> notes;
    TaskCompletionSource<int> source;
    auto ignoring = [&]() -> Task<void> {
        // The wait is on the source alone, so canceling the scope's token cannot end it.
        co_await source.Task();
        notes.push_back("ran on");
    };
    {
        TaskScope scope;
        scope.Run(ignoring());
        EXPECT_EQ(scope.Count(), 1u);
    }
    // Resumes the coroutine after the scope is gone, so it may touch only the notes and the
    // source, which are declared outside the block.
    source.SetResult(1);
    EXPECT_EQ(notes, std::vector<std::string>{"ran on"});
}

}  // namespace
}  // namespace Platform::Tasks

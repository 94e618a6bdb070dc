/*
 * Checks the core rules of Task: when a coroutine runs, who resumes it, and where its result,
 * error or cancellation goes. Most tests hold a coroutine at a TaskCompletionSource, complete that
 * source and look at the effects right after the call, since awaiters run inside it. Others build
 * very long chains to show that resuming does not nest on the stack, or destroy an engine or a
 * source to see what happens to coroutines still waiting on it. Failures that nobody observes are
 * read back from the captured log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/Exceptions.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "platform/tasks/Waits.h"
#include "tests/platform/tasks/TaskTestSupport.h"

namespace Platform::Tasks {
namespace {

using ::testing::ElementsAre;
using Testing::EngineFixture;
using Testing::Observe;
using Testing::Outcome;

class TaskTest : public ::testing::Test, protected EngineFixture {};

// Never suspends, so the task it returns is already complete.
Task<int> Completed(int value) {
    co_return value;
}

TEST_F(TaskTest, AnAsyncFunctionRunsEagerlyAndACompletedAwaitGoesOnInline) {
    std::vector<std::string> journal;
    auto body = [&]() -> Task<int> {
        journal.push_back("begin");
        // The awaited task is complete, so the body goes on without returning to its caller. That
        // is why "after await" comes before "returned" in the journal.
        int value = co_await Completed(41);
        journal.push_back("after await");
        co_return value + 1;
    };
    Task<int> task = body();
    journal.push_back("returned");

    EXPECT_THAT(journal, ElementsAre("begin", "after await", "returned"));
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.GetResult(), 42);
}

TEST_F(TaskTest, CompletingASourceResumesItsAwaitersSynchronouslyInOrder) {
    TaskCompletionSource<int> source;
    std::vector<std::string> journal;
    // The name is taken by value, so the coroutine has its own copy while it is suspended; a
    // reference to the caller's temporary would dangle by the time the source completes.
    auto awaiter = [&](std::string name) -> Task<void> {
        int value = co_await source.Task();
        journal.push_back(name + " " + std::to_string(value));
    };
    Task<void> first = awaiter("first");
    Task<void> second = awaiter("second");
    EXPECT_FALSE(first.IsCompleted());

    source.SetResult(7);
    journal.push_back("after SetResult");

    EXPECT_THAT(journal, ElementsAre("first 7", "second 7", "after SetResult"));
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_TRUE(second.IsCompletedSuccessfully());
}

TEST_F(TaskTest, ASecondCompletionIsIgnoredByTheTryFormsAndRefusedByThePlainOnes) {
    TaskCompletionSource<int> source;
    EXPECT_TRUE(source.TrySetResult(1));
    EXPECT_FALSE(source.TrySetResult(2));
    EXPECT_FALSE(source.TrySetCanceled());
    EXPECT_FALSE(source.TrySetException(std::make_exception_ptr(Runtime::FormatException("late"))));
    // The refused call throws and leaves the first result, 1, in place.
    EXPECT_THROW(source.SetResult(3), Runtime::InvalidOperationException);
    EXPECT_EQ(source.Task().GetResult(), 1);

    TaskCompletionSource<> voidSource;
    // A cancellation uses up the single completion just as a result does.
    EXPECT_TRUE(voidSource.TrySetCanceled());
    EXPECT_FALSE(voidSource.TrySetResult());
    EXPECT_TRUE(voidSource.Task().IsCanceled());
}

TEST_F(TaskTest, ASharedTaskCanBeStoredAndAwaitedLaterByOthers) {
    TaskCompletionSource<> gate;
    auto flow = [&]() -> Task<std::string> {
        co_await gate.Task();
        co_return "loaded";
    };
    Task<std::string> running = flow();  // stored in a table, as the scene manager does
    int total = 0;
    auto later = [&]() -> Task<void> {
        std::string result = co_await running;
        total += static_cast<int>(result.size());
    };
    Task<void> a = later();
    Task<void> b = later();
    gate.SetResult();
    // "loaded" has six letters, so two awaiters make 12 and the third one below makes 18.
    EXPECT_EQ(total, 12);
    auto afterwards = later();  // already complete: inline
    EXPECT_EQ(total, 18);
    EXPECT_TRUE(afterwards.IsCompletedSuccessfully());
}

TEST_F(TaskTest, ErrorsAndCancellationsTravelThroughAwaits) {
    auto failing = []() -> Task<int> {
        throw Runtime::FormatException("bad number");
        // Never reached, but it makes the lambda a coroutine. Without it the exception would leave
        // the call itself and not be stored in the task.
        co_return 0;
    };
    auto canceling = []() -> Task<void> {
        throw Runtime::OperationCanceledException("stopped");
        co_return;
    };
    Outcome failed, canceled;
    // The failing task has ended before Observe awaits it, so the outcome is filled in by the time
    // this line returns and no engine step is needed.
    Observe(failing(), failed).Forget();
    Observe(canceling(), canceled).Forget();

    EXPECT_EQ(failed.error, "bad number");
    EXPECT_FALSE(failed.canceled);
    EXPECT_TRUE(canceled.canceled);
    // An OperationCanceledException that leaves the body makes the task canceled, not failed.
    EXPECT_TRUE(canceling().IsCanceled());
    // Awaiting the failed task counted as observing it, so nothing is logged.
    EXPECT_EQ(log->Entries().size(), 0u);
    EXPECT_TRUE(Task<int>::FromException(std::make_exception_ptr(Runtime::FormatException("x"))).Exception());
    EXPECT_TRUE(Task<int>::FromCanceled().IsCanceled());
    EXPECT_EQ(Task<int>::FromResult(5).GetResult(), 5);
    EXPECT_TRUE(CompletedTask().IsCompletedSuccessfully());
    // An empty handle has no result to give.
    EXPECT_THROW(Task<int>().GetResult(), Runtime::InvalidOperationException);
}

TEST_F(TaskTest, AForgottenTaskReportsItsFailureButNotItsCancellation) {
    TaskCompletionSource<> gate;
    // The closure has a name because the coroutine still uses its captures when the gate opens,
    // long after the call.
    auto failsLater = [&]() -> Task<void> {
        co_await gate.Task();
        throw Runtime::InvalidOperationException("lost in the background");
    };
    auto canceledLater = [&]() -> Task<void> {
        co_await gate.Task();
        throw Runtime::OperationCanceledException();
    };
    failsLater().Forget();
    canceledLater().Forget();
    EXPECT_EQ(log->Entries().size(), 0u);

    // Both coroutines resume and throw inside this call, yet only the failure reaches the log.
    gate.SetResult();

    ASSERT_EQ(log->Count(Engine::LogLevel::Exception), 1u);
    EXPECT_TRUE(log->Entries()[0].Unhandled);
    EXPECT_THAT(log->Entries()[0].Message, ::testing::HasSubstr("lost in the background"));
}

TEST_F(TaskTest, AFailureNobodyObservesIsReportedWhenTheLastHandleGoes) {
    { Task<void> ignored = Task<void>::FromException(std::make_exception_ptr(Runtime::IOException("unseen"))); }
    {
        Task<void> seen = Task<void>::FromException(std::make_exception_ptr(Runtime::IOException("seen")));
        // Reading the exception marks it as observed, so dropping the last handle stays quiet,
        // unlike in the block above.
        EXPECT_NE(seen.Exception(), nullptr);
    }
    ASSERT_EQ(log->Count(Engine::LogLevel::Exception), 1u);
    // "seen" alone would not match this text, so the one entry must come from the unobserved task.
    EXPECT_THAT(log->Entries()[0].Message, ::testing::HasSubstr("unseen"));
}

// --- Long chains ---

Task<int> AddOne(Task<int> previous) {
    // co_await binds tighter than the plus sign, so one is added to the awaited result.
    co_return co_await previous + 1;
}

// Long enough that nesting shows: at only 100 bytes of stack per link, resuming inside one another
// would take about 10 MB.
constexpr int ChainLength = 100000;

TEST_F(TaskTest, ALongChainOfDeferredAwaitsCompletesWithoutGrowingTheStack) {
    TaskCompletionSource<int> source;
    Task<int> chain = source.Task();
    // Each link is suspended on the one before and holds its handle, so overwriting the variable
    // releases nothing.
    for (int i = 0; i < ChainLength; ++i) chain = AddOne(chain);
    EXPECT_FALSE(chain.IsCompleted());

    source.SetResult(0);

    ASSERT_TRUE(chain.IsCompletedSuccessfully());
    EXPECT_EQ(chain.GetResult(), ChainLength);
}

TEST_F(TaskTest, ALongChainResumedByTheFrameLoopCompletesWithoutGrowingTheStack) {
    auto first = []() -> Task<int> {
        co_await NextFrame();
        co_return 0;
    };
    Task<int> chain = first();
    for (int i = 0; i < ChainLength; ++i) chain = AddOne(chain);

    // One step is enough, because all links go on in the frame that resumes the first one.
    engine.Step(0.1f);

    ASSERT_TRUE(chain.IsCompletedSuccessfully());
    EXPECT_EQ(chain.GetResult(), ChainLength);
}

TEST_F(TaskTest, ALongChainOfCompletedAwaitsRunsInline) {
    Task<int> chain = Completed(0);
    // Here each link has finished before the next is made, so no chain of suspended coroutines
    // builds up.
    for (int i = 0; i < ChainLength; ++i) chain = AddOne(chain);
    EXPECT_EQ(chain.GetResult(), ChainLength);
}

Task<void> Loop(int& count) {
    // A single coroutine passes through every await, so this covers repeated inline completion
    // within one body, not across links.
    for (int i = 0; i < ChainLength; ++i) count += co_await Completed(1);
}

TEST_F(TaskTest, ManyCompletedAwaitsInALoopRunInline) {
    int count = 0;
    Task<void> loop = Loop(count);
    EXPECT_TRUE(loop.IsCompletedSuccessfully());
    EXPECT_EQ(count, ChainLength);
}

// --- Teardown ---

struct Guard {
    // A Guard is a local of a coroutine, so the counter goes up when that coroutine's frame is
    // destroyed, whether or not its body ran to the end. The counter must outlive the frame.
    explicit Guard(int& destroyed) : destroyed(destroyed) {}
    ~Guard() { ++destroyed; }
    int& destroyed;
};

// Uses a plain test without the fixture, because the engine has to be destroyed halfway through.
TEST(TaskTeardown, PendingWorkIsReleasedWithTheEngineOrItsSourceWithoutRunning) {
    int destroyed = 0;
    bool resumed = false;
    auto waitsForAFrame = [&]() -> Task<void> {
        Guard guard(destroyed);
        co_await Delay(100.0f);
        resumed = true;
    };
    // Declared outside the block so that the handle outlives the engine and can be asked for its
    // state.
    Task<void> outer;
    {
        Engine::Engine engine{Engine::EngineSettings{.LogToStandardError = false}};
        auto parent = [&]() -> Task<void> {
            Guard guard(destroyed);
            co_await waitsForAFrame();
            resumed = true;
        };
        outer = parent();
        engine.Step(0.1f);
    }
    // Two guards are gone: that of the coroutine waiting for the delay and that of the parent
    // awaiting it.
    EXPECT_EQ(destroyed, 2);
    EXPECT_FALSE(resumed);
    EXPECT_TRUE(outer.IsCanceled());

    // Held by pointer so that the source can be destroyed while its waiter is still suspended.
    auto source = std::make_unique<TaskCompletionSource<int>>();
    auto waiter = [&]() -> Task<void> {
        Guard guard(destroyed);
        co_await source->Task();
        resumed = true;
    };
    Task<void> orphan = waiter();
    // Destroying the source without completing it cancels the waiter and frees its frame, which
    // takes the counter from 2 to 3.
    source.reset();
    EXPECT_EQ(destroyed, 3);
    EXPECT_FALSE(resumed);
    EXPECT_TRUE(orphan.IsCanceled());
}

}  // namespace
}  // namespace Platform::Tasks

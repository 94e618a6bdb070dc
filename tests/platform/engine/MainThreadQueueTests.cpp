/*
 * Checks when work handed to the engine's main-thread queue runs. Work from another thread, and
 * work given to Post, waits for the next Step, which drains the queue after the input hook and
 * before updates, whereas Dispatch on the main thread runs it immediately. Work posted during a
 * drain waits for the following frame.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/tasks/Waits.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace Platform::Engine {
namespace {

struct MainThreadQueueTest : ::testing::Test, Testing::EngineFixture {};

TEST_F(MainThreadQueueTest, WorkFromAnotherThreadRunsOnTheMainThreadAfterTheInputHookBeforeUpdates) {
    std::vector<std::string> journal;
    engine.SetInputHook([&] { journal.push_back("input"); });
    auto subscription = engine.EveryUpdate().Subscribe([&](Runtime::Unit) { journal.push_back("update"); });
    const std::thread::id mainThread = std::this_thread::get_id();

    std::thread worker([&] {
        EXPECT_FALSE(engine.MainThread()->IsMainThread());
        engine.MainThread()->Dispatch([&] {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            journal.push_back("posted");
        });
    });
    // Joining first settles the pending count and ensures the journal is touched by one thread at
    // a time.
    worker.join();
    EXPECT_TRUE(journal.empty());  // nothing runs between frames
    EXPECT_EQ(engine.MainThread()->PendingCount(), 1u);

    engine.Step(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"input", "posted", "update"}));
    subscription->Dispose();
}

TEST_F(MainThreadQueueTest, DispatchOnTheMainThreadRunsAtOnce) {
    bool ran = false;
    engine.MainThread()->Dispatch([&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_EQ(engine.MainThread()->PendingCount(), 0u);
}

TEST_F(MainThreadQueueTest, WorkPostedWhileDrainingWaitsAFrameAndAFailureIsLoggedWithoutStoppingTheRest) {
    std::vector<int> order;
    auto& queue = *engine.MainThread();
    // The first job posts another while the queue is being drained, so 3 is left for the second
    // frame. The throwing job sits between 1 and 2 to show that the drain continues past it.
    queue.Post([&] {
        order.push_back(1);
        queue.Post([&] { order.push_back(3); });
    });
    queue.Post([] { throw std::runtime_error("bad callback"); });
    queue.Post([&] { order.push_back(2); });

    engine.Step(0.1f);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(log->Count(LogLevel::Exception), 1u);
    engine.Step(0.1f);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(MainThreadQueueTest, ANextFrameWaitBegunFromPostedWorkEndsInTheFollowingFrame) {
    int resumedInFrame = 0;
    engine.MainThread()->Post([&] {
        // The coroutine captures nothing and takes its target by parameter, because the temporary
        // lambda is gone by the time it resumes. resumedInFrame itself outlives both steps.
        [](int& frame) -> Tasks::Task<void> {
            Tasks::Task<void> wait = Tasks::NextFrame();
            co_await wait;
            frame = static_cast<int>(Engine::RequireCurrent().Time().FrameCount());
        }(resumedInFrame)
                              .Forget();
    });
    engine.Step(0.1f);
    EXPECT_EQ(resumedInFrame, 0);
    engine.Step(0.1f);
    // The work runs in frame 1, ahead of that frame's updates, yet the wait does not end there.
    EXPECT_EQ(resumedInFrame, 2);
}

}  // namespace
}  // namespace Platform::Engine

#include <benchmark/benchmark.h>

#include "platform/engine/Engine.h"
#include "platform/tasks/Task.h"
#include "toolkit/action_queues/SequentialActionQueue.h"

namespace {

using Halvex::ActionQueues::SequentialActionQueue;

// One frame of presentation work: a batch of synchronous entries enqueued at
// mixed priorities, released and run in the frame's post-late-update.
void BM_SequentialQueueFrameOfSyncEntries(benchmark::State& state) {
    Platform::Engine::Engine engine({.LogToStandardError = false});
    SequentialActionQueue queue;
    const int entries = static_cast<int>(state.range(0));
    int ran = 0;
    for (auto _ : state) {
        for (int i = 0; i < entries; ++i) queue.Enqueue([&ran] { ++ran; }, (i * 7) % 3).Forget();
        engine.Step(0.016f);
    }
    benchmark::DoNotOptimize(ran);
    state.SetItemsProcessed(state.iterations() * entries);
}
BENCHMARK(BM_SequentialQueueFrameOfSyncEntries)->Arg(1)->Arg(10)->Arg(100);

// A task entry whose work completes at once: the factory's coroutine, the
// entry's run and the caller's completion.
void BM_SequentialQueueTaskEntry(benchmark::State& state) {
    Platform::Engine::Engine engine({.LogToStandardError = false});
    SequentialActionQueue queue;
    int ran = 0;
    for (auto _ : state) {
        queue.Enqueue([&ran]() -> Platform::Tasks::Task<int> { co_return ++ran; }).Forget();
        engine.Step(0.016f);
    }
    benchmark::DoNotOptimize(ran);
}
BENCHMARK(BM_SequentialQueueTaskEntry);

}  // namespace

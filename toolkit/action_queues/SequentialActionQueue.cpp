#include "toolkit/action_queues/SequentialActionQueue.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/reactive/ReactiveProperty.h"
#include "toolkit/action_queues/BatchRelease.h"
#include "toolkit/action_queues/QueueBlocking.h"

namespace Halvex::ActionQueues {

namespace {

using Platform::Reactive::ReactiveProperty;
using Platform::Reactive::ReadOnlyReactivePropertyPtr;

}  // namespace

class SequentialActionQueue::State final : public std::enable_shared_from_this<State> {
public:
    State(const std::vector<std::shared_ptr<IActionQueue>>& prioritizedQueues,
          ReadOnlyReactivePropertyPtr<bool> external)
        : blocking(prioritizedQueues, std::move(external)), release(*this) {}

    void AddToBatch(IEnqeuedAction<>& entry, float priority) {
        Platform::Engine::Engine& engine = Platform::Engine::Engine::RequireCurrent();
        // Equal keys move up by a step that grows tenfold only when the float
        // does not move, so equal priorities keep their Enqueue order even
        // where 0.001 is below the float's resolution.
        float key = priority;
        float step = 0.001f;
        while (BatchHolds(key)) {
            const float next = key + step;
            if (next == key) step *= 10.0f;
            key = next;
        }
        const auto at = std::lower_bound(enqueuedPrioritizedTasksThisFrame.begin(),
                                         enqueuedPrioritizedTasksThisFrame.end(), key, KeyBelow);
        enqueuedPrioritizedTasksThisFrame.insert(at, {key, &entry});
        // Decided before anything is published: a subscriber that enqueues
        // from inside the publication joins this batch, it does not open one.
        if (enqueuedPrioritizedTasksThisFrame.size() == 1) release.Schedule(engine, shared_from_this());
        isEmpty->SetValue(false);
    }

    const std::shared_ptr<ReactiveProperty<bool>>& Running() const { return isRunning; }
    const std::shared_ptr<ReactiveProperty<bool>>& Empty() const { return isEmpty; }
    EnqeuedActionPools& Pools() { return pools; }

private:
    friend class detail::BatchRelease<State>;
    using BatchEntry = std::pair<float, IEnqeuedAction<>*>;

    static bool KeyBelow(const BatchEntry& entry, float key) { return entry.first < key; }

    bool BatchHolds(float key) const {
        const auto at = std::lower_bound(enqueuedPrioritizedTasksThisFrame.begin(),
                                         enqueuedPrioritizedTasksThisFrame.end(), key, KeyBelow);
        return at != enqueuedPrioritizedTasksThisFrame.end() && at->first == key;
    }

    void Release() {
        for (const BatchEntry& entry : enqueuedPrioritizedTasksThisFrame) enqueuedTasks.push_back(entry.second);
        enqueuedPrioritizedTasksThisFrame.clear();
        if (isRunning->CurrentValue()) return;
        isRunning->SetValue(true);
        RunLoop(shared_from_this()).Forget();
    }

    bool RunListEmpty() const { return runHead == enqueuedTasks.size(); }

    IEnqeuedAction<>* TakeFirst() {
        IEnqeuedAction<>* first = enqueuedTasks[runHead++];
        if (RunListEmpty()) {
            enqueuedTasks.clear();
            runHead = 0;
        } else if (runHead >= 64 && runHead * 2 >= enqueuedTasks.size()) {
            // The loop has consumed most of a long list that keeps being fed.
            enqueuedTasks.erase(enqueuedTasks.begin(), enqueuedTasks.begin() + static_cast<std::ptrdiff_t>(runHead));
            runHead = 0;
        }
        return first;
    }

    // One entry per pass; holds the state until the run list is empty.
    static Platform::Tasks::Task<void> RunLoop(std::shared_ptr<State> self) {
        State& queue = *self;
        while (!queue.RunListEmpty()) {
            queue.isEmpty->SetValue(false);
            if (queue.blocking.IsBlocked()) co_await queue.blocking.WaitUntilUnblocked();
            IEnqeuedAction<>* entry = queue.TakeFirst();
            try {
                // Complete for synchronous entries: the next pass follows at
                // once. An entry hands its work's failure to its caller's task
                // and never fails itself.
                co_await entry->Run();
            } catch (...) {
                // Every scene load runs through this queue: nothing may stop
                // the entries behind this one.
                detail::ReportRunFailure(std::current_exception());
            }
        }
        queue.isRunning->SetValue(false);
        queue.isEmpty->SetValue(queue.enqueuedPrioritizedTasksThisFrame.empty());
    }

    // Released entries in run order; the first not yet taken is at runHead.
    std::vector<IEnqeuedAction<>*> enqueuedTasks;
    std::size_t runHead = 0;
    // The batch, ascending by key.
    std::vector<BatchEntry> enqueuedPrioritizedTasksThisFrame;
    detail::QueueBlocking blocking;
    std::shared_ptr<ReactiveProperty<bool>> isRunning = std::make_shared<ReactiveProperty<bool>>(false);
    std::shared_ptr<ReactiveProperty<bool>> isEmpty = std::make_shared<ReactiveProperty<bool>>(true);
    EnqeuedActionPools pools;
    detail::BatchRelease<State> release;
};

SequentialActionQueue::SequentialActionQueue() : SequentialActionQueue({}, nullptr) {}

SequentialActionQueue::SequentialActionQueue(const std::vector<std::shared_ptr<IActionQueue>>& prioritizedQueues,
                                             ReadOnlyReactivePropertyPtr<bool> isQueueBlockedExternal)
    : state(std::make_shared<State>(prioritizedQueues, std::move(isQueueBlockedExternal))) {}

SequentialActionQueue::~SequentialActionQueue() = default;

ReadOnlyReactivePropertyPtr<bool> SequentialActionQueue::IsRunning() const {
    return state->Running();
}

ReadOnlyReactivePropertyPtr<bool> SequentialActionQueue::IsEmpty() const {
    return state->Empty();
}

EnqeuedActionPools& SequentialActionQueue::EntryPools() {
    return state->Pools();
}

void SequentialActionQueue::AddToBatch(IEnqeuedAction<>& entry, float priority) {
    state->AddToBatch(entry, priority);
}

}  // namespace Halvex::ActionQueues

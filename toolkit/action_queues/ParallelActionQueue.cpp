#include "toolkit/action_queues/ParallelActionQueue.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/tasks/Task.h"
#include "toolkit/action_queues/BatchRelease.h"
#include "toolkit/action_queues/QueueBlocking.h"

namespace Halvex::ActionQueues {

namespace {

using Platform::Reactive::ReactiveProperty;
using Platform::Reactive::ReadOnlyReactivePropertyPtr;

}  // namespace

class ParallelActionQueue::State final : public std::enable_shared_from_this<State> {
public:
    State(const std::vector<std::shared_ptr<IActionQueue>>& prioritizedQueues,
          ReadOnlyReactivePropertyPtr<bool> external)
        : blocking(prioritizedQueues, std::move(external)), release(*this) {}

    void AddToBatch(IEnqeuedAction<>& entry, float priority) {
        Platform::Engine::Engine& engine = Platform::Engine::Engine::RequireCurrent();
        const bool opensBatch = enqueuedPrioritizedTasksThisFrame.empty();
        GroupAt(enqueuedPrioritizedTasksThisFrame, priority).push_back(&entry);
        // Decided before anything is published: a subscriber that enqueues
        // from inside the publication joins this batch, it does not open one.
        if (opensBatch) release.Schedule(engine, shared_from_this());
        isEmpty->SetValue(false);
    }

    const std::shared_ptr<ReactiveProperty<bool>>& Running() const { return isRunning; }
    const std::shared_ptr<ReactiveProperty<bool>>& Empty() const { return isEmpty; }
    EnqeuedActionPools& Pools() { return pools; }

private:
    friend class detail::BatchRelease<State>;

    using Group = std::vector<IEnqeuedAction<>*>;
    // Groups ascending by key; a handful of priorities, so a flat vector.
    using Groups = std::vector<std::pair<float, std::unique_ptr<Group>>>;

    static bool KeyBelow(const Groups::value_type& group, float key) { return group.first < key; }

    static Groups::iterator Find(Groups& groups, float key) {
        return std::lower_bound(groups.begin(), groups.end(), key, KeyBelow);
    }

    // The group under `key`, made from a pooled list when there is none.
    Group& GroupAt(Groups& groups, float key) {
        const auto at = Find(groups, key);
        if (at != groups.end() && at->first == key) return *at->second;
        return *groups.emplace(at, key, GetOrCreateEnqueueActionList())->second;
    }

    std::unique_ptr<Group> GetOrCreateEnqueueActionList() {
        if (enqueueActionListPool.empty()) return std::make_unique<Group>();
        std::unique_ptr<Group> list = std::move(enqueueActionListPool.back());
        enqueueActionListPool.pop_back();
        list->clear();
        return list;
    }

    void Release() {
        for (auto& [key, batchGroup] : enqueuedPrioritizedTasksThisFrame) {
            const auto at = Find(enqueuedTasks, key);
            if (at != enqueuedTasks.end() && at->first == key) {
                // A group of this priority released earlier has not started:
                // the new entries run with it, after its own.
                Group& waiting = *at->second;
                waiting.insert(waiting.end(), batchGroup->begin(), batchGroup->end());
                batchGroup->clear();
                enqueueActionListPool.push_back(std::move(batchGroup));
            } else {
                enqueuedTasks.emplace(at, key, std::move(batchGroup));
            }
        }
        enqueuedPrioritizedTasksThisFrame.clear();
        if (isRunning->CurrentValue()) return;
        isRunning->SetValue(true);
        RunLoop(shared_from_this()).Forget();
    }

    // One group per pass; holds the state until no group waits.
    static Platform::Tasks::Task<void> RunLoop(std::shared_ptr<State> self) {
        State& queue = *self;
        while (!queue.enqueuedTasks.empty()) {
            queue.isEmpty->SetValue(false);
            if (queue.blocking.IsBlocked()) co_await queue.blocking.WaitUntilUnblocked();
            std::unique_ptr<Group> group = std::move(queue.enqueuedTasks.front().second);
            queue.enqueuedTasks.erase(queue.enqueuedTasks.begin());
            // Every entry's synchronous part runs before the next is started;
            // a caller's continuation may enqueue, which touches only the
            // batch, never this group.
            for (IEnqeuedAction<>* entry : *group) {
                try {
                    queue.groupTasks.push_back(entry->Run());
                } catch (...) {
                    detail::ReportRunFailure(std::current_exception());
                }
            }
            // An entry hands its work's failure to its caller's task and its
            // own task never fails, so waiting for each in turn ends when the
            // last has ended, as a when-all would, without allocating.
            for (const Platform::Tasks::Task<void>& running : queue.groupTasks) {
                try {
                    co_await running;
                } catch (...) {
                    detail::ReportRunFailure(std::current_exception());
                }
            }
            queue.groupTasks.clear();
            group->clear();
            queue.enqueueActionListPool.push_back(std::move(group));
        }
        queue.isRunning->SetValue(false);
        queue.isEmpty->SetValue(queue.enqueuedPrioritizedTasksThisFrame.empty());
    }

    // Released groups waiting to run, ascending by priority.
    Groups enqueuedTasks;
    // The batch: groups enqueued since the last release.
    Groups enqueuedPrioritizedTasksThisFrame;
    std::vector<std::unique_ptr<Group>> enqueueActionListPool;
    detail::QueueBlocking blocking;
    std::shared_ptr<ReactiveProperty<bool>> isRunning = std::make_shared<ReactiveProperty<bool>>(false);
    std::shared_ptr<ReactiveProperty<bool>> isEmpty = std::make_shared<ReactiveProperty<bool>>(true);
    EnqeuedActionPools pools;
    // The tasks of the running group's entries; one list, reused.
    std::vector<Platform::Tasks::Task<void>> groupTasks;
    detail::BatchRelease<State> release;
};

ParallelActionQueue::ParallelActionQueue() : ParallelActionQueue({}, nullptr) {}

ParallelActionQueue::ParallelActionQueue(const std::vector<std::shared_ptr<IActionQueue>>& prioritizedQueues,
                                         ReadOnlyReactivePropertyPtr<bool> isQueueBlockedExternal)
    : state(std::make_shared<State>(prioritizedQueues, std::move(isQueueBlockedExternal))) {}

ParallelActionQueue::~ParallelActionQueue() = default;

ReadOnlyReactivePropertyPtr<bool> ParallelActionQueue::IsRunning() const {
    return state->Running();
}

ReadOnlyReactivePropertyPtr<bool> ParallelActionQueue::IsEmpty() const {
    return state->Empty();
}

EnqeuedActionPools& ParallelActionQueue::EntryPools() {
    return state->Pools();
}

void ParallelActionQueue::AddToBatch(IEnqeuedAction<>& entry, float priority) {
    state->AddToBatch(entry, priority);
}

}  // namespace Halvex::ActionQueues

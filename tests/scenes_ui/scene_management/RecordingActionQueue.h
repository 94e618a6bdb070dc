/*
 * Keeps the priority of each queued entry in call order and starts the entry on its own detached
 * task in the post-late-update phase. The priority is only recorded and does not change when an
 * entry runs.
 */
#pragma once

#include <memory>
#include <vector>

#include "platform/reactive/ReactiveProperty.h"
#include "platform/tasks/Waits.h"
#include "toolkit/action_queues/EnqeuedActionPools.h"
#include "toolkit/action_queues/IActionQueue.h"

namespace Halvex::SceneManagement::Testing {

// A queue that records each entry's priority and runs it at the frame's
// post-late-update phase, one after the other as they came.
class RecordingActionQueue final : public ActionQueues::IActionQueue {
public:
    Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> IsRunning() const override { return idle; }
    Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> IsEmpty() const override { return idle; }

    std::vector<float> priorities;

protected:
    ActionQueues::EnqeuedActionPools& EntryPools() override { return pools; }
    void AddToBatch(ActionQueues::IEnqeuedAction<>& entry, float priority) override {
        priorities.push_back(priority);
        // Entries are not chained: each task waits for the phase by itself.
        RunLater(entry).Forget();
    }

private:
    // Holds the entry by reference across both waits, so the entry must stay alive until its Run
    // ends.
    static Platform::Tasks::Task<void> RunLater(ActionQueues::IEnqeuedAction<>& entry) {
        co_await Platform::Tasks::Yield(Platform::Engine::FramePhase::PostLateUpdate);
        co_await entry.Run();
    }

    ActionQueues::EnqeuedActionPools pools;
    // Nothing here writes to it after construction.
    std::shared_ptr<Platform::Reactive::ReactiveProperty<bool>> idle =
        std::make_shared<Platform::Reactive::ReactiveProperty<bool>>(false);
};

}  // namespace Halvex::SceneManagement::Testing

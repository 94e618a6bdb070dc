#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/FramePhase.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/TimeSpan.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TimeScale.h"
#include "platform/tasks/Waits.h"
#include "platform/tasks/WhenAny.h"

namespace Platform::Tasks {

// The task's outcome, or TimeoutException when `seconds` (counted as Delay
// counts) pass first. A task that times out runs on and is forgotten: a
// later failure goes to the engine's log.
template <class T>
Task<T> Timeout(Task<T> task, float seconds, TimeScale timeScale = TimeScale::Applied,
                Engine::FramePhase phase = Engine::FramePhase::Update) {
    if (!task.IsCompleted()) {
        CancellationTokenSource delaySource;
        Task<void> delay = Delay(seconds, timeScale, phase, delaySource.Token());
        std::vector<std::shared_ptr<detail::TaskStateBase>> racing;
        racing.push_back(task.State());
        racing.push_back(delay.State());
        std::size_t first = co_await detail::WhenAnyStates(std::move(racing));
        if (first == 1 && !task.IsCompleted()) {
            task.Forget();
            throw Runtime::TimeoutException("The operation has timed out.");
        }
        delaySource.Cancel();
    }
    if constexpr (std::is_void_v<T>) {
        co_await task;
    } else {
        co_return co_await task;
    }
}

template <class T>
Task<T> Timeout(Task<T> task, Runtime::TimeSpan timeout, TimeScale timeScale = TimeScale::Applied,
                Engine::FramePhase phase = Engine::FramePhase::Update) {
    return Timeout(std::move(task), static_cast<float>(timeout.TotalSeconds()), timeScale, phase);
}

}  // namespace Platform::Tasks

/*
 * Folds the running flags of the given queues and the external flag into one boolean property, in
 * two stages. A run loop reads that property before each unit of work and, while it is true,
 * awaits a polled wait on it. Failures that escape a unit of work are reported here too.
 */
#include "toolkit/action_queues/QueueBlocking.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/runtime/Exceptions.h"
#include "platform/tasks/Waits.h"

namespace Halvex::ActionQueues::detail {

namespace {

using Platform::Reactive::ReadOnlyReactiveProperty;

std::shared_ptr<ReadOnlyReactiveProperty<bool>> AnyRunning(const std::vector<std::shared_ptr<IActionQueue>>& queues) {
    std::vector<Platform::Reactive::ObservablePtr<bool>> running;
    running.reserve(queues.size());
    for (const auto& queue : queues) {
        // Thrown while the constructor initialises its first member, so a null entry stops the
        // owning queue from being built.
        if (!queue) throw Platform::Runtime::ArgumentNullException("prioritizedQueues");
        running.push_back(queue->IsRunning());
    }
    auto any = Platform::Reactive::CombineLatest(std::move(running), [](const std::vector<bool>& flags) {
        return std::find(flags.begin(), flags.end(), true) != flags.end();
    });
    return Platform::Reactive::ToReadOnlyReactiveProperty(std::move(any), false);
}

}  // namespace

// Members initialise in their declared order, not the order written here: isQueueBlocked combines
// the other two and has to stay declared after them.
QueueBlocking::QueueBlocking(const std::vector<std::shared_ptr<IActionQueue>>& prioritizedQueues,
                             Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> external)
    : isAnyPrioritizedQueueRunning(AnyRunning(prioritizedQueues)),
      isQueueBlockedExternal(external ? std::move(external)
                                      : std::make_shared<Platform::Reactive::ReactiveProperty<bool>>(false)),
      isQueueBlocked(Platform::Reactive::ToReadOnlyReactiveProperty(
          Platform::Reactive::CombineLatest(
              isQueueBlockedExternal, isAnyPrioritizedQueueRunning,
              [](bool blockedOutside, bool anyRunning) { return blockedOutside || anyRunning; }),
          false)) {}

// The predicate captures this and reads the flag afresh on each poll; the run loops keep it valid
// by holding their State across the await.
Platform::Tasks::Task<void> QueueBlocking::WaitUntilUnblocked() const {
    return Platform::Tasks::WaitUntil([this] { return !IsBlocked(); });
}

// With no current engine there is no log to write to, so the error goes to the task library's
// unhandled report.
void ReportRunFailure(std::exception_ptr error) {
    if (Platform::Engine::Engine* engine = Platform::Engine::Engine::Current()) {
        engine->Log().Exception(std::move(error));
    } else {
        Platform::Tasks::detail::ReportUnhandled(std::move(error));
    }
}

}  // namespace Halvex::ActionQueues::detail

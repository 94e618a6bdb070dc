/*
 * Drives a transition through three phases in one coroutine. Run raises the start flag and waits
 * until MarkStartTransitionCompleted is called, then runs the collected delays together, then
 * raises the complete flag and waits for MarkCompleteTransitionCompleted. Whoever plays the
 * animations watches the flags and must answer each with its Mark call, or the transition never
 * goes on. isTransitioning spans all three phases and decides whether OpenTransition, AddDelay and
 * AwaitTransitionCompletion are accepted.
 */
#include "scenes_ui/scene_management/ScreenTransition.h"

#include <exception>
#include <utility>

#include "platform/runtime/Exceptions.h"
#include "platform/tasks/WhenAll.h"

namespace Halvex::SceneManagement {

using Platform::Tasks::Task;
using Platform::Tasks::TaskCompletionSource;

ScreenTransition::ScreenTransition()
    : isStartTransitionActive(std::make_shared<Platform::Reactive::ReactiveProperty<bool>>(false)),
      isCompleteTransitionActive(std::make_shared<Platform::Reactive::ReactiveProperty<bool>>(false)),
      isTransitioning(std::make_shared<Platform::Reactive::ReactiveProperty<bool>>(false)) {}

Task<void> ScreenTransition::OpenTransition(Delay openDelay) {
    if (isTransitioning->Value()) {
        return Task<void>::FromException(std::make_exception_ptr(
            Platform::Runtime::InvalidOperationException("Transition is already in progress.")));
    }
    return Run(std::move(openDelay));
}

Task<void> ScreenTransition::Run(Delay openDelay) {
    // The object may be dropped by its owner while a phase waits.
    auto self = shared_from_this();
    // Raised ahead of the first wait, so AddDelay is accepted during the start phase and its work
    // joins this transition's middle phase.
    isTransitioning->SetValue(true);
    delays.push_back(std::move(openDelay));

    // The source and its task must exist before the flag goes up: a subscriber may call
    // MarkStartTransitionCompleted from inside the notification, and without a source that call
    // would be lost and the wait below would never end.
    if (!startTransitionCompletionSource) startTransitionCompletionSource.emplace();
    Task<void> started = startTransitionCompletionSource->Task();
    isStartTransitionActive->SetValue(true);
    co_await started;

    // The error is carried past the catch block because C++ forbids co_await inside a handler, and
    // the complete phase still has to be awaited.
    std::exception_ptr failure;
    try {
        co_await RunMiddlePhase();
    } catch (...) {
        failure = std::current_exception();
    }
    delays.clear();
    delayTasks.clear();

    co_await RunCompletePhase();
    isTransitioning->SetValue(false);
    if (failure) std::rethrow_exception(failure);
}

Task<void> ScreenTransition::RunMiddlePhase() {
    // Only the work present now is called; work added from here on belongs
    // to no middle phase and is dropped with the rest.
    const std::size_t count = delays.size();
    // With two delays present, count stays 2 even if the first one adds a third; the third is not
    // called, and Run clears it afterwards.
    for (std::size_t i = 0; i < count; ++i) {
        // Called through a copy, since a delay that calls AddDelay can make the vector reallocate
        // under the running function.
        Delay delay = delays[i];
        // An empty delay counts as work already done.
        delayTasks.push_back(delay ? delay() : Platform::Tasks::CompletedTask());
    }
    std::vector<Task<void>> running = delayTasks;
    co_await Platform::Tasks::WhenAll(running);
}

Task<void> ScreenTransition::RunCompletePhase() {
    if (!completeTransitionCompletionSource) completeTransitionCompletionSource.emplace();
    Task<void> completed = completeTransitionCompletionSource->Task();
    isCompleteTransitionActive->SetValue(true);
    co_await completed;
}

void ScreenTransition::AddDelay(Delay openDelay) {
    if (!isTransitioning->Value())
        throw Platform::Runtime::InvalidOperationException("Cannot add delay when not transitioning.");
    delays.push_back(std::move(openDelay));
}

// Reports only that the transition ended: the flag falls after a failed middle phase too, so the
// returned task succeeds even then. The error goes to the task of OpenTransition.
Task<void> ScreenTransition::AwaitTransitionCompletion() {
    if (!isTransitioning->Value())
        throw Platform::Runtime::InvalidOperationException("Cannot await transition when not transitioning.");
    TaskCompletionSource<> ended;
    // A shared slot lets the callback dispose its own subscription. The slot is still empty if the
    // callback runs before Subscribe has returned, hence the check there.
    auto subscription = std::make_shared<Platform::Reactive::DisposablePtr>();
    *subscription = isTransitioning->Subscribe([ended, subscription](bool transitioning) {
        if (transitioning) return;
        ended.TrySetResult();
        if (*subscription) (*subscription)->Dispose();
    });
    return ended.Task();
}

void ScreenTransition::MarkStartTransitionCompleted() {
    // The source leaves before it completes: work resumed by the completion
    // that opens the next transition gets a fresh source.
    std::optional<TaskCompletionSource<>> source = std::exchange(startTransitionCompletionSource, std::nullopt);
    // The flag falls before the source completes, so code resumed by the completion already sees
    // the phase as over.
    isStartTransitionActive->SetValue(false);
    // Without a waiting phase there is no source, and the call only lowers the flag.
    if (source) source->TrySetResult();
}

void ScreenTransition::MarkCompleteTransitionCompleted() {
    std::optional<TaskCompletionSource<>> source = std::exchange(completeTransitionCompletionSource, std::nullopt);
    isCompleteTransitionActive->SetValue(false);
    if (source) source->TrySetResult();
}

}  // namespace Halvex::SceneManagement

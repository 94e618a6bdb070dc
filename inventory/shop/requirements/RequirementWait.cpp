/*
 * Runs a delay as a forgotten task that opens a flag at its end. Start, Cancel and Dispose control
 * it through the token source, which stays in place after a Cancel, so WasStarted remains true
 * until Dispose.
 */
#include "inventory/shop/requirements/RequirementWait.h"

#include <utility>

#include "platform/tasks/Task.h"
#include "platform/tasks/Waits.h"

namespace Halvex::Shop {

namespace {

// Parameters are taken by value so the coroutine frame owns them after Start has returned.
Platform::Tasks::Task<void> FulfillAfterDelay(Platform::Runtime::TimeSpan length,
                                              Platform::Tasks::CancellationToken token,
                                              std::shared_ptr<Platform::Reactive::ReactiveProperty<bool>> flag) {
    co_await Platform::Tasks::Delay(length, token);
    flag->SetValue(true);
}

}  // namespace

void RequirementWait::Start(Platform::Runtime::TimeSpan length,
                            std::shared_ptr<Platform::Reactive::ReactiveProperty<bool>> flag) {
    // Must precede emplace, which replaces the source and with it the means to cancel the earlier
    // wait.
    Cancel();
    cancellationTokenSource.emplace();
    // Forgotten: a cancellation ends it quietly, and nothing else can fail.
    FulfillAfterDelay(length, cancellationTokenSource->Token(), std::move(flag)).Forget();
}

void RequirementWait::Cancel() {
    if (cancellationTokenSource) cancellationTokenSource->Cancel();
}

void RequirementWait::Dispose() {
    if (!cancellationTokenSource) return;
    cancellationTokenSource->Cancel();
    cancellationTokenSource->Dispose();
    cancellationTokenSource.reset();
}

}  // namespace Halvex::Shop

#include "toolkit/commands/WaitForCondition.h"

#include "platform/runtime/Exceptions.h"

namespace Halvex::ScriptableCommands {

WaitForCondition::~WaitForCondition() {
    DisposeSubscription();
}

Platform::Tasks::Task<void> WaitForCondition::Run() {
    if (taskCompletionSource) taskCompletionSource->TrySetCanceled();
    taskCompletionSource.emplace();
    ++runNumber;
    Platform::Tasks::Task<void> task = taskCompletionSource->Task();
    try {
        if (!condition) throw Platform::Runtime::NullReferenceException("The command's condition is not set");
        DisposeSubscription();
        condition->Reset();
        condition->Enable();
        if (condition->Value()) {
            Finish();
        } else {
            // The current value (false) arrives at once and is ignored, as is
            // every later false.
            subscription = condition->Subscribe([this](bool value) {
                if (value) Finish();
            });
        }
    } catch (...) {
        taskCompletionSource->TrySetException(std::current_exception());
    }
    return task;
}

void WaitForCondition::Finish() {
    // Completing resumes the awaiters at once, before the condition is
    // disabled. One of them may run this command again (a While repeating
    // it): that new run owns the condition and the subscription now.
    const std::uint64_t finishing = runNumber;
    Platform::Tasks::TaskCompletionSource<> completing = *taskCompletionSource;
    completing.TrySetResult();
    if (runNumber != finishing) return;
    condition->Disable();
    DisposeSubscription();
}

void WaitForCondition::Cancel() {
    if (condition) condition->Reset();
    DisposeSubscription();
    if (taskCompletionSource) taskCompletionSource->TrySetCanceled();
}

void WaitForCondition::DisposeSubscription() {
    if (subscription) subscription->Dispose();
    subscription.reset();
}

void WaitForCondition::OnValidateInternal(bool& isDirty) {
    isDirty = false;
    if (condition) condition->OnValidate(isDirty);
}

}  // namespace Halvex::ScriptableCommands

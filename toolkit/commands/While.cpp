/*
 * Repeats a command as a coroutine for as long as a condition reads true. Loop takes shared
 * pointers by value, so a run keeps its condition and command alive without the While object;
 * Cancel reaches it only through the shared condition.
 */
#include "toolkit/commands/While.h"

#include "platform/engine/FramePhase.h"
#include "platform/runtime/Exceptions.h"
#include "platform/tasks/Waits.h"

namespace Halvex::ScriptableCommands {

Platform::Tasks::Task<void> While::Run() {
    return Loop(condition, command);
}

Platform::Tasks::Task<void> While::Loop(std::shared_ptr<ScriptableConditions::ScriptableCondition> condition,
                                        std::shared_ptr<ScriptableCommand> command) {
    if (!condition) throw Platform::Runtime::NullReferenceException("The loop's condition is not set");
    condition->Reset();
    condition->Enable();
    while (condition->Value()) {
        // Checked inside the loop, so an unset command is no error when the condition is false
        // from the start.
        if (!command) throw Platform::Runtime::NullReferenceException("The loop's command is not set");
        Platform::Tasks::Task<void> run = command->Run();
        // Must be read before the await, after which a finished run looks the same either way.
        const bool completedAtOnce = run.IsCompleted();
        co_await run;
        // Testing the condition here spares a loop that is about to end an extra frame of waiting.
        if (completedAtOnce && condition->Value())
            co_await Platform::Tasks::Yield(Platform::Engine::FramePhase::Update);
    }
    condition->Disable();
    if (command) command->Cancel();
}

void While::Cancel() {
    if (condition) condition->Reset();
}

void While::OnValidateInternal(bool& isDirty) {
    isDirty = false;
    if (condition) condition->OnValidate(isDirty);
}

}  // namespace Halvex::ScriptableCommands

/*
 * Runs a list of commands in order as a coroutine and combines their editor validation into one
 * flag.
 */
#include "toolkit/commands/RunCommandsInSequence.h"

#include "platform/runtime/Exceptions.h"

namespace Halvex::ScriptableCommands {

Platform::Tasks::Task<void> RunCommandsInSequence::Run() {
    return RunAll(commands);
}

// Static and by value: the coroutine owns its copy of the list and keeps the commands alive
// without needing the sequence object.
Platform::Tasks::Task<void> RunCommandsInSequence::RunAll(std::vector<std::shared_ptr<ScriptableCommand>> commands) {
    for (std::size_t index = 0; index < commands.size(); ++index) {
        if (!commands[index]) {
            // Found only when reached: in a list of A, unset, B, command A has already run before
            // index 1 fails.
            throw Platform::Runtime::NullReferenceException("The sequence's command " + std::to_string(index) +
                                                            " is not set");
        }
        co_await commands[index]->Run();
    }
}

void RunCommandsInSequence::OnValidateInternal(bool& isDirty) {
    isDirty = false;
    for (const auto& command : commands) {
        if (!command) continue;
        bool commandIsDirty = false;
        command->OnValidate(commandIsDirty);
        isDirty = isDirty || commandIsDirty;
    }
}

}  // namespace Halvex::ScriptableCommands

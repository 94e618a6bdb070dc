/*
 * Connects a button's click event to a command: OnEnable adds the listener, OnDisable disposes it,
 * and OnClick starts the command and lets its task go.
 */
#include "toolkit/commands/CommandButton.h"

#include <exception>

#include "platform/runtime/Exceptions.h"

namespace Halvex::ScriptableCommands {

void CommandButton::Reset() {
    button = GetComponent<Platform::Engine::Button>();
}

void CommandButton::OnEnable() {
    clickListener = button->onClick.Add([this] { OnClick(); });
}

void CommandButton::OnDisable() {
    if (clickListener) clickListener->Dispose();
    clickListener.reset();
}

void CommandButton::OnClick() {
    // A missing command or an exception thrown by Run becomes a failed task, so both reach Forget
    // just as a failure during the run does.
    Platform::Tasks::Task<void> run;
    try {
        if (!command)
            throw Platform::Runtime::NullReferenceException("The command button '" + Name() + "' has no command");
        run = command->Run();
    } catch (...) {
        run = Platform::Tasks::Task<void>::FromException(std::current_exception());
    }
    run.Forget();
}

}  // namespace Halvex::ScriptableCommands

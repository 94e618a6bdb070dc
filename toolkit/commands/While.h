#pragma once

#include <memory>

#include "platform/assets/FieldReader.h"
#include "toolkit/commands/ScriptableCommand.h"
#include "toolkit/conditions/ScriptableCondition.h"

namespace Halvex::ScriptableCommands {

// Runs its command again and again while a condition, evaluated afresh,
// holds. The condition is read only before each run; a change during a run
// does not interrupt it. When the condition reads false the condition is
// disabled, the command cancelled, and the loop done. A failing run ends the
// loop with its failure and leaves the condition enabled.
//
// A run that completes at once is followed at once, but a loop whose runs
// all complete at once would never give the frame back: after such a run,
// when the condition still holds, the loop waits for the next frame's update
// before the next run.
class While final : public ScriptableCommand {
public:
    // --- Editor-set fields ---
    std::shared_ptr<ScriptableConditions::ScriptableCondition> condition;
    std::shared_ptr<ScriptableCommand> command;

    Platform::Tasks::Task<void> Run() override;
    // Resets the condition: the loop ends after the running command
    // completes, and then cancels it.
    void Cancel() override;

    void Read(Platform::Assets::FieldReader& reader) {
        reader.Read("condition", condition);
        reader.Read("command", command);
    }

protected:
    // Validates the condition only, not the command.
    void OnValidateInternal(bool& isDirty) override;

private:
    static Platform::Tasks::Task<void> Loop(std::shared_ptr<ScriptableConditions::ScriptableCondition> condition,
                                            std::shared_ptr<ScriptableCommand> command);
};

}  // namespace Halvex::ScriptableCommands

#pragma once

#include <memory>
#include <vector>

#include "platform/assets/FieldReader.h"
#include "toolkit/commands/ScriptableCommand.h"

namespace Halvex::ScriptableCommands {

// Runs its commands one after another. A command that completes at once is
// followed at once, so a sequence of such commands finishes within Run. A
// command that fails ends the sequence with its failure; the rest do not
// run. Cancel does nothing: the running command goes on.
class RunCommandsInSequence final : public ScriptableCommand {
public:
    // --- Editor-set field ---
    std::vector<std::shared_ptr<ScriptableCommand>> commands;

    RunCommandsInSequence() = default;
    explicit RunCommandsInSequence(std::vector<std::shared_ptr<ScriptableCommand>> commands)
        : commands(std::move(commands)) {}

    // Runs the commands the field holds now; a later change of the field
    // does not reach a running sequence.
    Platform::Tasks::Task<void> Run() override;

    void Read(Platform::Assets::FieldReader& reader) { reader.Read("commands", commands); }

protected:
    // Validates every command that is set, in order.
    void OnValidateInternal(bool& isDirty) override;

private:
    static Platform::Tasks::Task<void> RunAll(std::vector<std::shared_ptr<ScriptableCommand>> commands);
};

}  // namespace Halvex::ScriptableCommands

#pragma once

#include "platform/assets/FieldReader.h"
#include "toolkit/commands/ScriptableCommand.h"

namespace Halvex::ScriptableCommands {

// Waits `delayInSeconds` of scaled game time, counted at each frame's update
// (a paused game does not advance it). A started delay always runs out:
// Cancel does nothing.
class Delay final : public ScriptableCommand {
public:
    // --- Editor-set field ---
    float delayInSeconds = 0;

    Platform::Tasks::Task<void> Run() override;

    void Read(Platform::Assets::FieldReader& reader) { reader.Read("delayInSeconds", delayInSeconds); }
};

}  // namespace Halvex::ScriptableCommands

/*
 * Reports a command as changed when either catalogue injection or the kind's own validation
 * changed it.
 */
#include "toolkit/commands/ScriptableCommand.h"

#include "core/utilities/InjectFromAssetCatalogue.h"

namespace Halvex::ScriptableCommands {

void ScriptableCommand::OnValidate(bool& isDirty) {
    isDirty = Attributes::InjectFromAssetCatalogue::RunOn(*this);
    // Kept separate because OnValidateInternal overwrites its argument.
    bool kindIsDirty = false;
    OnValidateInternal(kindIsDirty);
    isDirty = isDirty || kindIsDirty;
}

}  // namespace Halvex::ScriptableCommands

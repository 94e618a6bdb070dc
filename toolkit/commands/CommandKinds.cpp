/*
 * Ties the command classes, and the asset that holds a command, to the kind names that authored
 * data uses.
 */
#include "toolkit/commands/CommandKinds.h"

#include "toolkit/commands/CommandAsset.h"
#include "toolkit/commands/Delay.h"
#include "toolkit/commands/RunCommandsInSequence.h"
#include "toolkit/commands/SetReactiveAssetValue.h"
#include "toolkit/commands/WaitForCondition.h"
#include "toolkit/commands/While.h"

namespace Halvex::ScriptableCommands {

void RegisterScriptableCommandKinds(Platform::Assets::KindRegistry& kinds) {
    kinds.Register<Delay>("Delay");
    kinds.Register<RunCommandsInSequence>("RunCommandsInSequence");
    // Registers the concrete bool class, since the template behind it is not itself a type.
    kinds.Register<SetReactiveBoolAssetValue>("SetReactiveBoolAssetValue");
    kinds.Register<WaitForCondition>("WaitForCondition");
    kinds.Register<While>("While");
    // This one is an asset wrapping a command, not a command.
    kinds.Register<CommandAsset>("CommandAsset");
}

}  // namespace Halvex::ScriptableCommands

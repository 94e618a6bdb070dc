#pragma once

#include "platform/assets/KindRegistry.h"

namespace Halvex::ScriptableCommands {

// Registers the command kinds under their class names: "Delay",
// "RunCommandsInSequence", "SetReactiveBoolAssetValue", "WaitForCondition"
// and "While", authored inline in any field typed as a command, and the
// asset kind "CommandAsset".
void RegisterScriptableCommandKinds(Platform::Assets::KindRegistry& kinds);

}  // namespace Halvex::ScriptableCommands

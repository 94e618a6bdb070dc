/*
 * Hands back the platform's delay task directly and keeps no state between runs.
 */
#include "toolkit/commands/Delay.h"

#include "platform/tasks/Waits.h"

namespace Halvex::ScriptableCommands {

Platform::Tasks::Task<void> Delay::Run() {
    return Platform::Tasks::Delay(delayInSeconds);
}

}  // namespace Halvex::ScriptableCommands

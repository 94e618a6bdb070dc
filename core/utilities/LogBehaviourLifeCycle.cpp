/*
 * Builds the log line that the lifecycle hooks share.
 */
#include "core/utilities/LogBehaviourLifeCycle.h"

#include <string>

#include "platform/engine/Engine.h"

namespace Halvex::Utilities {

void LogBehaviourLifeCycle::Write(const char* step) {
    GetEngine().Log().Info(Name() + " " + step, this);
}

}  // namespace Halvex::Utilities

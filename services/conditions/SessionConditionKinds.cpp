/*
 * Ties the session condition classes to the kind names a registry knows them by, with one Register
 * call per class.
 */
#include "services/conditions/SessionConditionKinds.h"

#include "services/conditions/IsSessionCount.h"
#include "services/conditions/IsTimeSinceSessionStart.h"

namespace Halvex::SessionManagement {

void RegisterSessionConditionKinds(Platform::Assets::KindRegistry& kinds) {
    kinds.Register<IsSessionCount>("IsSessionCount");
    kinds.Register<IsTimeSinceSessionStart>("IsTimeSinceSessionStart");
}

}  // namespace Halvex::SessionManagement

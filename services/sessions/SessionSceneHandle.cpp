/*
 * Compares engine real time between frames; Start takes the first reading, so the first Update
 * does not measure from 0.
 */
#include "services/sessions/SessionSceneHandle.h"

#include "platform/engine/Engine.h"

namespace Halvex::SessionManagement {

void SessionSceneHandle::Start() {
    lastUpdateTimestamp = Platform::Engine::Engine::RequireCurrent().Time().RealTimeSinceStartAsDouble();
}

void SessionSceneHandle::Update() {
    const double now = Platform::Engine::Engine::RequireCurrent().Time().RealTimeSinceStartAsDouble();
    // With a minimum of 60 seconds, a gap of exactly 60 raises nothing.
    if (now - lastUpdateTimestamp > minimumTimeBetweenSessions.TotalSeconds()) onNewSessionStarted.Raise();
    lastUpdateTimestamp = now;
}

}  // namespace Halvex::SessionManagement

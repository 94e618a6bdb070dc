#pragma once

#include <memory>

#include "core/time/ITimeProvider.h"
#include "platform/engine/Component.h"
#include "platform/reactive/Event.h"
#include "platform/runtime/TimeSpan.h"

namespace Halvex::SessionManagement {

// Tells when the game comes back from a long pause: once per frame it takes
// the engine's real time, and when more than `minimumTimeBetweenSessions`
// passed since the last frame it raises the new-session event. Real time
// runs on while the application is in the background, so the first frame
// after the pause carries the whole pause (as does a frame that itself
// takes that long).
class SessionSceneHandle final : public Platform::Engine::Component {
public:
    void SetUp(Platform::Runtime::TimeSpan minimumTime, std::shared_ptr<TimeProviders::ITimeProvider> clock) {
        minimumTimeBetweenSessions = minimumTime;
        timeProvider = std::move(clock);
    }

    Platform::Reactive::Event<>& OnNewSessionStarted() { return onNewSessionStarted; }

protected:
    void Start() override;
    void Update() override;

private:
    Platform::Runtime::TimeSpan minimumTimeBetweenSessions;
    // Held for the handle's owner; the pause is measured in engine time.
    std::shared_ptr<TimeProviders::ITimeProvider> timeProvider;
    double lastUpdateTimestamp = 0;
    Platform::Reactive::Event<> onNewSessionStarted;
};

}  // namespace Halvex::SessionManagement

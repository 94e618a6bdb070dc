/*
 * Turns a condition true once a set number of seconds has passed since the current session began.
 * Enabling subscribes to the provider's session start; a delivered value updates the condition
 * and, while too little time has passed, also starts a wait that ends in another update. The start
 * and the clock are read afresh at each evaluation.
 */
#include "services/conditions/IsTimeSinceSessionStart.h"

#include "platform/engine/FramePhase.h"
#include "platform/tasks/Waits.h"

namespace Halvex::SessionManagement {

IsTimeSinceSessionStart::~IsTimeSinceSessionStart() {
    // The callback and the wait both capture this object, so both end here.
    if (subscription) subscription->Dispose();
    CancelWait();
}

void IsTimeSinceSessionStart::Read(Platform::Assets::FieldReader& reader) {
    reader.Read("sessionProvider", sessionProvider);
    reader.Read("timeInSeconds", timeInSeconds);
}

bool IsTimeSinceSessionStart::GetIsFulfilled() const {
    std::shared_ptr<ISessionProvider> provider = Require(sessionProvider, "sessionProvider").Value();
    const Platform::Runtime::DateTimeOffset start =
        Require(Require(provider, "session provider").SessionStartTimestamp(), "session start").Value();
    // The comparison is strict: with a start of 12:00:00 and 30 seconds, exactly 12:00:30 is still
    // false.
    return start.AddSeconds(timeInSeconds) < utcNow();
}

void IsTimeSinceSessionStart::OnEnable() {
    // Without this, enabling twice would leave the earlier callback attached.
    if (subscription) subscription->Dispose();
    std::shared_ptr<ISessionProvider> provider = Require(sessionProvider, "sessionProvider").Value();
    subscription =
        Require(Require(provider, "session provider").SessionStartTimestamp(), "session start")
            .Subscribe([this](const Platform::Runtime::DateTimeOffset&) { OnSessionStartTimestampChanged(); });
}

void IsTimeSinceSessionStart::OnDisable() {
    if (subscription) subscription->Dispose();
    subscription.reset();
    CancelWait();
}

void IsTimeSinceSessionStart::OnSessionStartTimestampChanged() {
    if (GetIsFulfilled()) {
        UpdateIsFulfilled();
        return;
    }
    // Ends the wait for the earlier start, so waits do not pile up.
    CancelWait();
    // A new session start makes the condition false now, not only when the
    // wait below ends.
    UpdateIsFulfilled();
    wait.Run(WaitUntilFulfilled(wait.Token()));
}

void IsTimeSinceSessionStart::CancelWait() {
    wait.CancelAll();
}

Platform::Tasks::Task<void> IsTimeSinceSessionStart::WaitUntilFulfilled(Platform::Tasks::CancellationToken token) {
    co_await Platform::Tasks::WaitUntil([this] { return GetIsFulfilled(); }, Platform::Engine::FramePhase::Update,
                                        token);
    UpdateIsFulfilled();
}

}  // namespace Halvex::SessionManagement

#pragma once

#include <optional>
#include <string>

#include "platform/runtime/Object.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskCompletionSource.h"

namespace Halvex::AcceptTermsOfService {

// The two gates before the game may start its analytics and ad SDKs: the
// terms of service, accepted once and remembered in the engine's
// preferences ("TERMS_OF_SERVICE_ACCEPTED" = 1, read and written directly in
// the engine's store), and app tracking, which this game never asks about.
// Scenes are loaded and unloaded by name on the current engine, without
// waiting for them.
class AcceptTermsOfServiceController final : public virtual Platform::Runtime::Object {
public:
    static constexpr const char* preferencesKey = "TERMS_OF_SERVICE_ACCEPTED";

    AcceptTermsOfServiceController(std::string acceptPopUpSceneName,
                                   std::string iOSAppTrackingTransparencyPopUpSceneName);

    // Completes at once when the terms were accepted before (the preference
    // is 1; absent reads as 0, any other value is not accepted); otherwise
    // loads the acceptance pop-up additively and completes on acceptance.
    Platform::Tasks::Task<void> AcceptTermsOfServiceAsync();
    // Remembers the acceptance, opens the gate and unloads the pop-up. A
    // second press writes and unloads again; the gate stays open.
    void SetTermsOfServiceAccepted();

    // Completes at once; the app-tracking pop-up is not shown.
    Platform::Tasks::Task<void> DetermineAppTrackingAsync();
    void SetAppTrackingDetermined();
    bool IsAppTrackingDetermined() const { return true; }

    const std::string& AcceptPopUpSceneName() const { return acceptPopUpSceneName; }
    const std::string& AppTrackingPopUpSceneName() const { return iOSAppTrackingTransparencyPopUpSceneName; }

private:
    std::string acceptPopUpSceneName;
    std::string iOSAppTrackingTransparencyPopUpSceneName;
    std::optional<Platform::Tasks::TaskCompletionSource<>> acceptTermsOfServiceTask;
    std::optional<Platform::Tasks::TaskCompletionSource<>> determineAppTrackingTask;
};

}  // namespace Halvex::AcceptTermsOfService

/*
 * Forwards the user id, events and ad revenue to the attribution SDK. Login and rate events are
 * generic events with one success attribute, so the test-device check in SendGenericEvent covers
 * them too. The flag is read at each send and nothing is queued, so what is dropped while it is
 * set is not sent later.
 */
#include "integrations/singular/SingularController.h"

namespace Halvex::SDKs::Singular {

using Platform::Sdk::Attribution::AttributionSdk;

SingularController::SingularController(AttributionSdk* sdk) : sdk(sdk != nullptr ? *sdk : AttributionSdk::Current()) {}

void SingularController::SetSingUserId(std::string_view uid) {
    if (isTestDevice) return;
    sdk.SetCustomUserId(std::string(uid));
}

void SingularController::SendLoginEvent(bool isSuccess) {
    SendGenericEvent(LOGIN_EVENT, Attributes{{SUCCESS_ATTRIBUTE, isSuccess}});
}

void SingularController::SendRateAppEvent(bool isSuccess) {
    SendGenericEvent(RATE_APP_EVENT, Attributes{{SUCCESS_ATTRIBUTE, isSuccess}});
}

void SingularController::SendGenericEvent(std::string_view eventName, const std::optional<Attributes>& attributes) {
    if (isTestDevice) return;
    // A set without entries still counts as given and goes out with the event.
    if (attributes) {
        sdk.Event(eventName, *attributes);
    } else {
        sdk.Event(eventName);
    }
}

void SingularController::SendAdRevenueEvent(std::string_view adNetwork, std::string_view currency, double revenue,
                                            std::string_view adUnitId) {
    if (isTestDevice) return;
    sdk.AdRevenueEvent({std::string(adNetwork), std::string(currency), revenue, std::string(adUnitId)});
}

}  // namespace Halvex::SDKs::Singular

/*
 * Turns a click on the continue button into a call to SetAppTrackingDetermined, with the click
 * subscription living from OnEnable to OnDisable.
 */
#include "services/terms_of_service/AcceptIOSAppTrackingUI.h"

#include "platform/runtime/Exceptions.h"

namespace Halvex::AcceptTermsOfService {

void AcceptIOSAppTrackingUI::OnEnable() {
    subscriptions.Clear();
    continueButton->SetInteractable(true);
    subscriptions.Add(continueButton->onClick.Add([this] {
        // Comes before the routine starts, so a further click cannot start a second one; OnEnable
        // makes the button interactable again.
        continueButton->SetInteractable(false);
        StartRoutine(ReportDetermined());
    }));
}

void AcceptIOSAppTrackingUI::OnDisable() {
    subscriptions.Clear();
}

Platform::Engine::Routine AcceptIOSAppTrackingUI::ReportDetermined() {
    // Looked up at the click, so the controller may be bound after the pop-up is enabled.
    if (!controller) throw Platform::Runtime::NullReferenceException("No terms-of-service controller asset is set");
    std::shared_ptr<AcceptTermsOfServiceController> target = controller->Value();
    if (!target) throw Platform::Runtime::NullReferenceException("No terms-of-service controller is bound");
    target->SetAppTrackingDetermined();
    co_return;
}

}  // namespace Halvex::AcceptTermsOfService

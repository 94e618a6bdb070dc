/*
 * Wires the pop-up's three buttons on enable and drops the subscriptions on disable; two open
 * links, the third passes acceptance to the controller.
 */
#include "services/terms_of_service/AcceptTermsOfServiceUI.h"

#include "platform/engine/os/UrlOpener.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::AcceptTermsOfService {

void AcceptTermsOfServiceUI::OnEnable() {
    // Keeps one handler per button, so a click does not act twice.
    subscriptions.Clear();
    subscriptions.Add(
        termsOfServiceButton->onClick.Add([this] { Platform::Engine::UrlOpener::Current().Open(termsOfServiceURL); }));
    subscriptions.Add(
        privacyPolicyButton->onClick.Add([this] { Platform::Engine::UrlOpener::Current().Open(privacyPolicyURL); }));
    subscriptions.Add(acceptButton->onClick.Add([this] {
        // The asset and its value are checked at each click, so an unbound controller fails here
        // and not when the pop-up is enabled.
        if (!controller) throw Platform::Runtime::NullReferenceException("No terms-of-service controller asset is set");
        std::shared_ptr<AcceptTermsOfServiceController> target = controller->Value();
        if (!target) throw Platform::Runtime::NullReferenceException("No terms-of-service controller is bound");
        target->SetTermsOfServiceAccepted();
    }));
}

void AcceptTermsOfServiceUI::OnDisable() {
    subscriptions.Clear();
}

}  // namespace Halvex::AcceptTermsOfService

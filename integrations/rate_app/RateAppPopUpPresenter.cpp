/*
 * Connects three lists of buttons to the controller held by a reactive asset. Enabling adds one
 * click handler per present button, and disabling clears them all, so a second enable without a
 * disable between would make each click act twice.
 */
#include "integrations/rate_app/RateAppPopUpPresenter.h"

#include "platform/runtime/Exceptions.h"

namespace Halvex::RateApp::Presentation {

IRateAppPopUpController& RateAppPopUpPresenter::Controller() const {
    std::shared_ptr<IRateAppPopUpController> current = controller ? controller->Value() : nullptr;
    if (!current) {
        throw Platform::Runtime::NullReferenceException("'" + Name() + "' has no rate-the-app controller");
    }
    return *current;
}

template <class Action>
void RateAppPopUpPresenter::Wire(const std::vector<Platform::Engine::Handle<Platform::Engine::Button>>& buttons,
                                 Action action) {
    for (const auto& button : buttons) {
        if (!button) continue;
        // The controller is looked up at the click, not here, so enabling works before one is
        // bound.
        subscriptions.Add(button->onClick.Add([this, action] { action(Controller()); }));
    }
}

void RateAppPopUpPresenter::OnEnable() {
    Wire(rateButtons, [](IRateAppPopUpController& c) { c.TriggerRateApp(); });
    Wire(closeButtons, [](IRateAppPopUpController& c) { c.ClosePopUp(); });
    Wire(dontShowAgainButtons, [](IRateAppPopUpController& c) { c.DontShowPopUpAgain(); });
}

void RateAppPopUpPresenter::OnDisable() {
    subscriptions.Clear();
}

}  // namespace Halvex::RateApp::Presentation

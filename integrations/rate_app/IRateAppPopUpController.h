#pragma once

#include "platform/reactive/Event.h"
#include "platform/runtime/Object.h"

namespace Halvex::RateApp {

// Decides when the rate-the-app prompt may be shown, opens and closes its
// pop-up and runs the store's review when the player agrees.
class IRateAppPopUpController : public virtual Platform::Runtime::Object {
public:
    // Raised with whether the player rated, when the prompt closes for good.
    virtual Platform::Reactive::Event<bool>& OnRatePopUpClosed() = 0;
    // Puts the prompt off for the cooldown.
    virtual void ClosePopUp() = 0;
    virtual void DontShowPopUpAgain() = 0;
    // Runs the native review; the prompt then closes as rated.
    virtual void TriggerRateApp() = 0;
    virtual void ShowPopUp() = 0;
    virtual bool CanShowPopUp() const = 0;
    virtual bool IsPopUpLoaded() const = 0;
};

}  // namespace Halvex::RateApp

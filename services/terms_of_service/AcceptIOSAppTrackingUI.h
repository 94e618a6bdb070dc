#pragma once

#include <memory>

#include "core/reactive_assets/ReadOnlyReactiveAsset.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/Button.h"
#include "platform/reactive/CompositeDisposable.h"
#include "services/terms_of_service/AcceptTermsOfServiceController.h"

namespace Halvex::AcceptTermsOfService {

// The app-tracking pop-up: while enabled the continue button is interactable;
// a click makes it not interactable and reports the decision to the
// controller in the asset (from a routine on the frame loop). It asks the
// platform for nothing.
class AcceptIOSAppTrackingUI final : public Platform::Engine::Component {
public:
    // --- Scene-set fields ---
    std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<AcceptTermsOfServiceController>> controller;
    Platform::Engine::Handle<Platform::Engine::Button> continueButton;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Engine::Routine ReportDetermined();

    Platform::Reactive::CompositeDisposable subscriptions;
};

}  // namespace Halvex::AcceptTermsOfService

#pragma once

#include <memory>
#include <string>

#include "core/reactive_assets/ReadOnlyReactiveAsset.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Button.h"
#include "platform/reactive/CompositeDisposable.h"
#include "services/terms_of_service/AcceptTermsOfServiceController.h"

namespace Halvex::AcceptTermsOfService {

// The acceptance pop-up: while enabled, the terms and privacy buttons open
// their addresses (through the engine's link opener) and the accept button
// accepts on the controller in the asset.
class AcceptTermsOfServiceUI final : public Platform::Engine::Component {
public:
    // --- Scene-set fields ---
    std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<AcceptTermsOfServiceController>> controller;
    Platform::Engine::Handle<Platform::Engine::Button> termsOfServiceButton;
    std::string termsOfServiceURL;
    Platform::Engine::Handle<Platform::Engine::Button> privacyPolicyButton;
    std::string privacyPolicyURL;
    Platform::Engine::Handle<Platform::Engine::Button> acceptButton;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Reactive::CompositeDisposable subscriptions;
};

}  // namespace Halvex::AcceptTermsOfService

#pragma once

#include <memory>
#include <vector>

#include "core/reactive_assets/ReadOnlyReactiveAsset.h"
#include "integrations/rate_app/IRateAppPopUpController.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Button.h"
#include "platform/reactive/CompositeDisposable.h"

namespace Halvex::RateApp::Presentation {

// Wires the prompt's buttons while enabled: rate buttons run the review,
// close buttons put the prompt off, don't-show-again buttons block it. Each
// click acts on the controller the asset holds at that moment. Any list may
// be empty, and absent buttons are skipped.
class RateAppPopUpPresenter : public Platform::Engine::Component {
public:
    std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<IRateAppPopUpController>> controller;
    std::vector<Platform::Engine::Handle<Platform::Engine::Button>> rateButtons;
    std::vector<Platform::Engine::Handle<Platform::Engine::Button>> closeButtons;
    std::vector<Platform::Engine::Handle<Platform::Engine::Button>> dontShowAgainButtons;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The asset's controller; NullReferenceException when none is bound.
    IRateAppPopUpController& Controller() const;
    template <class Action>
    void Wire(const std::vector<Platform::Engine::Handle<Platform::Engine::Button>>& buttons, Action action);

    Platform::Reactive::CompositeDisposable subscriptions;
};

}  // namespace Halvex::RateApp::Presentation

#pragma once

#include <memory>

#include "core/reactive_assets/ReadOnlyReactiveAsset.h"
#include "platform/engine/Component.h"
#include "platform/reactive/CompositeDisposable.h"
#include "scenes_ui/overlay_text/IOverlayTextController.h"

namespace Halvex::OverlayText::Presentation {

// Listens to the controller's texts while enabled.
class OverlayTextPresenter : public Platform::Engine::Component {
public:
    // Editor-set.
    std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<IOverlayTextController>> controller;

protected:
    // Subscribes to the texts of the controller the asset holds now.
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnTextAdded(const IOverlayTextController::OverlayTextSignal& textSignal) = 0;

    Platform::Reactive::CompositeDisposable enabledSubscriptions;
};

}  // namespace Halvex::OverlayText::Presentation

#pragma once

#include <memory>

#include "core/bootstrapping/BootstrapRunner.h"
#include "core/reactive_assets/ReactiveAssetReferenceComponent.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/reactive/Disposable.h"

namespace Halvex::Bootstrapping::Presentation {

// Shows the runner's Progress in a fill bar: each time it is enabled it sets
// the bar's model to follow the runner's progress, until it is disabled.
class BootstrapLoadingBarPresenter : public Platform::Engine::Component {
public:
    // --- Editor-set fields ---
    std::shared_ptr<BootstrapRunner> bootstrapper;
    Platform::Engine::Handle<ReactiveAssets::ReactiveAssetReferenceComponent<float>> fillBar;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Reactive::DisposablePtr following;
};

}  // namespace Halvex::Bootstrapping::Presentation

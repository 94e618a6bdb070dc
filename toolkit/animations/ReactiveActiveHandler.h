#pragma once

#include <memory>

#include "core/reactive_assets/ReactiveAssetReference.h"
#include "platform/reactive/Disposable.h"
#include "toolkit/animations/ActiveHandler.h"

namespace Halvex::ActiveAnimations {

// A show and hide handler that follows a reactive boolean by itself: from
// its creation it shows or hides (animated) on every value of IsActive,
// starting with the current one, until it is destroyed.
class ReactiveActiveHandler : public ActiveHandler {
public:
    // Editor-set (an asset or a local value); code may set it before the
    // object wakes.
    std::shared_ptr<ReactiveAssets::ReactiveAssetReference<bool>> IsActive =
        std::make_shared<ReactiveAssets::ReactiveAssetReference<bool>>();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::Reactive::DisposablePtr subscription;
};

}  // namespace Halvex::ActiveAnimations

#pragma once

#include <memory>

#include "core/reactive_assets/ReactiveAssetReference.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/reactive/Disposable.h"
#include "platform/tasks/TaskScope.h"
#include "scenes_ui/selectables/ISelectableAnimation.h"

namespace Halvex::Selectables::Presentation {

// A toggle that shows its selected animation while on and its normal one
// while off; its interaction states stay the toolkit's.
class CustomToggle : public Platform::Engine::Toggle {
public:
    ReactiveAssets::ReactiveAssetReference<float> transitionDuration;
    // Required: a toggle without one throws NullReferenceException when it
    // starts and when its value changes.
    std::shared_ptr<ISelectableAnimation> animation;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void OnValueChanged(bool isOn);
    ISelectableAnimation& RequireAnimation() const;

    Platform::Reactive::DisposablePtr valueChangedSubscription;
    // The running transition: the next change or disabling cancels it.
    Platform::Tasks::TaskScope transitions;
};

}  // namespace Halvex::Selectables::Presentation

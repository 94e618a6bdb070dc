#pragma once

#include "core/reactive_assets/ReactiveAssetReferenceComponent.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Toggle.h"
#include "toolkit/haptics/IHapticsEnabledController.h"

namespace Halvex::Haptics::Presentation {

// The vibration on/off toggle: on while haptics are enabled (read when the
// model arrives); switching it calls SetEnabled.
class HapticsToggle : public ReactiveAssets::ReactiveAssetReferenceComponent<IHapticsEnabledController> {
public:
    Platform::Engine::Handle<Platform::Engine::Toggle> toggle;

    // Editor reset: the presenter's own reset, then the toggle on the same
    // object.
    void Reset() override;

protected:
    void OnModelChanged(const std::shared_ptr<IHapticsEnabledController>& model) override;
};

}  // namespace Halvex::Haptics::Presentation

/*
 * Binds a toggle to the haptics setting.
 */
#include "toolkit/haptics/Presentation/HapticsToggle.h"

namespace Halvex::Haptics::Presentation {

void HapticsToggle::Reset() {
    ReactiveAssetReferenceComponent::Reset();
    toggle = GetComponent<Platform::Engine::Toggle>();
}

void HapticsToggle::OnModelChanged(const std::shared_ptr<IHapticsEnabledController>& model) {
    // Set before the handler is added, so showing the stored value does not call SetEnabled
    // through this model's handler.
    toggle->SetIsOn(model->HapticsEnabled()->Value());
    ModelSubscriptions().Add(toggle->onValueChanged.Add([model](bool isOn) { model->SetEnabled(isOn); }));
}

}  // namespace Halvex::Haptics::Presentation

#pragma once

#include <memory>

#include "core/reactive_assets/ReactiveAssetReferenceComponent.h"
#include "scenes_ui/screen_effects/IScreenEffect.h"

namespace Halvex::ScreenEffects::Presentation {

// Starts its effect whenever it receives one, so on every enable while its
// asset holds an effect; it does not wait for the effect. Starting an effect
// that still plays fails, and the engine's log reports it.
class PlayScreenEffectOnEnable final : public ReactiveAssets::ReactiveAssetReferenceComponent<IScreenEffect> {
protected:
    void OnModelChanged(const std::shared_ptr<IScreenEffect>& effect) override;
};

}  // namespace Halvex::ScreenEffects::Presentation

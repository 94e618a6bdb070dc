#pragma once

#include "core/reactive_assets/ReactiveAssetReferenceComponent.h"
#include "game/ads/IIncomeBuffAdPlacement.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Slider.h"

namespace Halvex::Cragwight::AdPlacements::Presentation {

// The boost button: an ad buys more time on the income buff while there is
// room under its cap, and the bar shows the time left as a part of the cap.
class BoostIncomeButtonPresenter final
    : public ReactiveAssets::ReactiveAssetReferenceComponent<IIncomeBuffAdPlacement> {
public:
    Platform::Engine::Handle<Platform::Engine::Button> button;
    Platform::Engine::Handle<Platform::Engine::Slider> slider;

protected:
    void OnModelChanged(const std::shared_ptr<IIncomeBuffAdPlacement>& placement) override;
};

}  // namespace Halvex::Cragwight::AdPlacements::Presentation

#pragma once

#include "core/reactive_assets/ReactiveAssetReferenceComponent.h"
#include "game/defence/health/IHealthController.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Slider.h"

namespace Halvex::Cragwight::Characters::Presentation {

// The health bar of a rock, the beetle, a worker, a monster or the base: the
// slider shows health over maximum, and its object is hidden while the
// health is full or gone (each can be kept shown). The slider must sit on
// another object than the presenter, which keeps listening while the bar is
// hidden.
class HealthBarPresenter final : public ReactiveAssets::ReactiveAssetReferenceComponent<Health::IHealthController> {
public:
    // --- Editor-set fields ---
    Platform::Engine::Handle<Platform::Engine::Slider> slider;
    bool hideIfFull = true;
    bool hideIfEmpty = true;

protected:
    void OnModelChanged(const Health::HealthControllerPtr& health) override;

private:
    void Show(float percentage);
};

}  // namespace Halvex::Cragwight::Characters::Presentation

#pragma once

#include "core/reactive_assets/ReactiveAssetReferenceComponent.h"
#include "game/turrets/ITurretCollectionController.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Button.h"

namespace Halvex::Cragwight::Turrets::Presentation {

// One turret slot of the shaft's walls: it stands at its slot's position and
// shows its build button while the slot is empty; a click opens the turret
// pop-up for the slot.
class TurretSlotPresenter final : public ReactiveAssets::ReactiveAssetReferenceComponent<ITurretCollectionController> {
public:
    // --- Editor-set fields ---
    int index = 0;
    Platform::Engine::Handle<Platform::Engine::Button> buildButton;

protected:
    void OnModelChanged(const std::shared_ptr<ITurretCollectionController>& controller) override;
};

}  // namespace Halvex::Cragwight::Turrets::Presentation

#pragma once

#include "core/reactive_assets/ReactiveAssetReferenceComponent.h"
#include "game/defence/health/IHealthController.h"
#include "game/mine/ICrystalBeetleController.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Transform.h"
#include "toolkit/animations/ActiveHandler.h"

namespace Halvex::Cragwight::Mine::Presentation {

// The crystal beetle: shown on its host rock's cell with its health while it
// hides there, hidden (with the handler's animations) once it has left or
// died.
class CrystalBeetlePresenter final : public ReactiveAssets::ReactiveAssetReferenceComponent<ICrystalBeetleController> {
public:
    Platform::Engine::Handle<ActiveAnimations::ActiveHandler> beetleActiveHandler;
    Platform::Engine::Handle<Platform::Engine::Transform> beetlePosition;
    Platform::Engine::Handle<ReactiveAssets::ReactiveAssetReferenceComponent<Health::IHealthController>>
        healthPresenter;

protected:
    void OnModelChanged(const CrystalBeetleControllerPtr& beetle) override;
};

}  // namespace Halvex::Cragwight::Mine::Presentation

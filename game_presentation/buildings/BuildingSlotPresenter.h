#pragma once

#include <vector>

#include "core/reactive_assets/ReactiveAssetReferenceComponent.h"
#include "game/buildings/IBuilding.h"
#include "game/buildings/IBuildingCollectionController.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"

namespace Halvex::Cragwight::Buildings::Presentation {

// One building slot of the surface: a build button while it is empty, the
// building's picture and an open button once built. The slot's building (or
// none) is handed to the sub-presenters, such as a production bar.
class BuildingSlotPresenter final
    : public ReactiveAssets::ReactiveAssetReferenceComponent<IBuildingCollectionController> {
public:
    using SubPresenter = ReactiveAssets::ReactiveAssetReferenceComponent<IBuilding>;

    std::vector<Platform::Engine::Handle<SubPresenter>> subPresenters;
    int index = 0;
    Platform::Engine::Handle<Platform::Engine::Button> buildButton;
    Platform::Engine::Handle<Platform::Engine::Button> openButton;
    Platform::Engine::Handle<Platform::Engine::Image> sprite;

protected:
    void OnModelChanged(const std::shared_ptr<IBuildingCollectionController>& controller) override;
    void OnModelChangedToNull() override;

private:
    void Show(const BuildingPtr& building);
    void SetSubPresenters(const BuildingPtr& building);
};

}  // namespace Halvex::Cragwight::Buildings::Presentation

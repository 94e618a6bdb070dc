/*
 * Binds the shared list entry to the building controller, so a click chooses or clears a building
 * there.
 */
#pragma once

#include "game_presentation/build_selection/BuildSelections.h"
#include "game_presentation/build_selection/SelectableConfigPresenter.h"

namespace Halvex::Cragwight::Buildings {

// A building of the building pop-up's list.
class SelectableBuildingPresenter final
    : public Cragwight::Presentation::SelectableConfigPresenter<Cragwight::Presentation::BuildingSelection> {
public:
    // Another name for the inherited pointer; assigning it sets what OnModelChanged reads.
    std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<IBuildingCollectionController>>&
        buildingCollectionController = controller;
};

}  // namespace Halvex::Cragwight::Buildings

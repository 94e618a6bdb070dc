/*
 * Binds the shared build pop-up to the building controller's choice and adds no behaviour of its
 * own.
 */
#pragma once

#include "game_presentation/build_selection/BuildSelectionPopUpPresenter.h"
#include "game_presentation/build_selection/BuildSelections.h"

namespace Halvex::Cragwight::Buildings::Presentation {

// "s_BuildingPopUp": the buildings for the chosen surface slot.
class BuildingPopUpPresenter final
    : public Cragwight::Presentation::BuildSelectionPopUpPresenter<Cragwight::Presentation::BuildingSelection> {
public:
    // A reference to the inherited pool, so filling or clearing either name affects the same
    // entries.
    ReactiveAssets::PooledReactiveAssetReferenceComponents<BuildingConfig>& buildingConfigPresenters = configPresenters;
};

}  // namespace Halvex::Cragwight::Buildings::Presentation

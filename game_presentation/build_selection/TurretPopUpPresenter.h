#pragma once

#include "game_presentation/build_selection/BuildSelectionPopUpPresenter.h"
#include "game_presentation/build_selection/BuildSelections.h"

namespace Halvex::Cragwight::Turrets::Presentation {

// "s_TurretPopUp": the turrets that fit the chosen wall slot.
class TurretPopUpPresenter final
    : public Cragwight::Presentation::BuildSelectionPopUpPresenter<Cragwight::Presentation::TurretSelection> {
public:
    ReactiveAssets::PooledReactiveAssetReferenceComponents<TurretConfig>& buildingConfigPresenters = configPresenters;
};

}  // namespace Halvex::Cragwight::Turrets::Presentation

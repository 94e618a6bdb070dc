/*
 * Binds the shared list entry to the turret controller, so a click chooses or clears a turret
 * there.
 */
#pragma once

#include "game_presentation/build_selection/BuildSelections.h"
#include "game_presentation/build_selection/SelectableConfigPresenter.h"

namespace Halvex::Cragwight::Turrets::Presentation {

// A turret of the turret pop-up's list.
class SelectableTurretPresenter final
    : public Cragwight::Presentation::SelectableConfigPresenter<Cragwight::Presentation::TurretSelection> {
public:
    // Refers to the inherited pointer, which must hold a controller before a model arrives, or
    // OnModelChanged throws.
    std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<ITurretCollectionController>>& turretCollectionController =
        controller;
};

}  // namespace Halvex::Cragwight::Turrets::Presentation

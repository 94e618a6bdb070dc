#pragma once

#include "game_presentation/build_selection/BuildSelections.h"
#include "game_presentation/build_selection/SelectableConfigPresenter.h"

namespace Halvex::Cragwight::Buildings {

// A worker kind of the production pop-up's list.
class SelectableCharacterPresenter final
    : public Cragwight::Presentation::SelectableConfigPresenter<Cragwight::Presentation::CharacterSelection> {
public:
    std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<Characters::ICharacterSpawner>>& spawner = controller;
};

}  // namespace Halvex::Cragwight::Buildings

#pragma once

#include "game_presentation/build_selection/BuildSelectionPopUpPresenter.h"
#include "game_presentation/build_selection/BuildSelections.h"
#include "platform/engine/ui/Slider.h"

namespace Halvex::Cragwight::Buildings::Presentation {

// "s_CharacterProductionPopUp": the worker kinds to train. While a worker is
// in training its progress shows and no other can be started.
class CharacterProductionPopUpPresenter final
    : public Cragwight::Presentation::BuildSelectionPopUpPresenter<Cragwight::Presentation::CharacterSelection> {
public:
    ReactiveAssets::PooledReactiveAssetReferenceComponents<Characters::CharacterConfig>& characterConfigPresenters =
        configPresenters;
    Platform::Engine::Handle<Platform::Engine::Slider> progressBar;

protected:
    void OnModelChanged(const std::shared_ptr<Characters::ICharacterSpawner>& spawner) override;
    bool CanBuildNow(Characters::ICharacterSpawner& spawner) const override {
        return spawner.CurrentlyProducing()->Value().empty();
    }
};

}  // namespace Halvex::Cragwight::Buildings::Presentation

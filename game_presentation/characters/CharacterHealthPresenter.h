#pragma once

#include "core/reactive_assets/ReactiveAssetReferenceComponent.h"
#include "game/characters/ICharacter.h"
#include "game_presentation/characters/HealthBarPresenter.h"
#include "platform/engine/Handle.h"

namespace Halvex::Cragwight::Characters::Presentation {

// Hands a worker's health to its health bar: the worker templates' child
// presenter for the bar, as the attack-target presenter is for targets.
class CharacterHealthPresenter final : public ReactiveAssets::ReactiveAssetReferenceComponent<ICharacter> {
public:
    // --- Editor-set field ---
    Platform::Engine::Handle<HealthBarPresenter> healthBarPresenter;

protected:
    void OnModelChanged(const CharacterPtr& character) override {
        if (HealthBarPresenter* bar = healthBarPresenter.Get()) bar->Model()->Set(character->Health());
    }
};

}  // namespace Halvex::Cragwight::Characters::Presentation

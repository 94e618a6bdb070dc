#pragma once

#include <vector>

#include "core/reactive_assets/ReactiveAssetReferenceComponent.h"
#include "game/characters/ICollectorCharacter.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/SpriteRenderer.h"

namespace Halvex::Cragwight::Characters::Presentation {

// The top presenter of a collector's template: hands the collector to its
// child presenters and shows the gem it carries.
class CollectorCharacterPresenter final : public ReactiveAssets::ReactiveAssetReferenceComponent<ICollectorCharacter> {
public:
    // --- Editor-set fields ---
    std::vector<Platform::Engine::Handle<ReactiveAssets::ReactiveAssetReferenceComponent<ICharacter>>>
        characterPresenters;
    Platform::Engine::Handle<Platform::Engine::SpriteRenderer> carryingSprite;

protected:
    void OnModelChanged(const CollectorCharacterPtr& collector) override;
};

}  // namespace Halvex::Cragwight::Characters::Presentation

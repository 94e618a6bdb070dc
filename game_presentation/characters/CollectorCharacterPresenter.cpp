/*
 * Passes a collector on to its child presenters, then keeps the carried picture in step with its
 * current gem.
 */
#include "game_presentation/characters/CollectorCharacterPresenter.h"

#include "game/mine/ICollectibleGem.h"
#include "game_presentation/sprites/GameSprites.h"

namespace Halvex::Cragwight::Characters::Presentation {

void CollectorCharacterPresenter::OnModelChanged(const CollectorCharacterPtr& collector) {
    for (const auto& presenter : characterPresenters) {
        // An empty handle is skipped, so a template may leave a child out.
        if (auto* child = presenter.Get()) child->Model()->Set(collector);
    }
    ModelSubscriptions().Add(collector->CurrentGem()->Subscribe([this](const Mine::CollectibleGemPtr& gem) {
        Platform::Engine::SpriteRenderer* sprite = carryingSprite.Get();
        if (sprite == nullptr) return;
        if (gem) {
            sprite->SetEnabled(true);
            sprite->sprite = Cragwight::Presentation::GameSprites::Of(GetEngine()).World(gem->Config()->Sprite);
        } else {
            // Only the picture is cleared; the renderer stays enabled, and the next gem just sets
            // a new one.
            sprite->sprite = nullptr;
        }
    }));
}

}  // namespace Halvex::Cragwight::Characters::Presentation

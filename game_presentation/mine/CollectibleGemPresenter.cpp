/*
 * Draws one pooled gem by following its activity. Each activity change switches the renderer,
 * moves the object to the gem's cell and picks the sprite again, since a reused gem may have a new
 * cell and config.
 */
#include "game_presentation/mine/CollectibleGemPresenter.h"

#include <memory>

#include "game_presentation/sprites/GameSprites.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Transform.h"

namespace Halvex::Cragwight::Mine::Presentation {

void CollectibleGemPresenter::OnModelChanged(const CollectibleGemPtr& gem) {
    // Gives the renderer its picture before any activity callback is registered.
    ShowSprite(*gem);
    // Held weakly: the gem owns its activity property, which holds this
    // subscription.
    std::weak_ptr<ICollectibleGem> weak = gem;
    ModelSubscriptions().Add(gem->IsActive()->Subscribe([this, weak](bool active) {
        CollectibleGemPtr live = weak.lock();
        if (!live) return;
        if (auto* renderer = spriteRenderer.Get()) renderer->SetEnabled(active);
        const Cell cell = live->Position();
        if (auto* transform = GetGameObject().GetComponent<Platform::Engine::Transform>())
            transform->SetPosition({static_cast<float>(cell.x), static_cast<float>(cell.y), 0});
        ShowSprite(*live);
    }));
}

void CollectibleGemPresenter::ShowSprite(const ICollectibleGem& gem) {
    auto* renderer = spriteRenderer.Get();
    if (renderer == nullptr) return;
    // A gem without a config gets a null sprite, which also removes the picture of its previous
    // use.
    renderer->sprite =
        gem.Config() ? Cragwight::Presentation::GameSprites::Of(GetEngine()).World(gem.Config()->Sprite) : nullptr;
}

}  // namespace Halvex::Cragwight::Mine::Presentation

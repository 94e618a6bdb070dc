#pragma once

#include "core/reactive_assets/ReactiveAssetReferenceComponent.h"
#include "game/mine/ICollectibleGem.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/SpriteRenderer.h"

namespace Halvex::Cragwight::Mine::Presentation {

// A gem lying in the mine, drawn on its cell while it is active. Pooled with
// its gem, which takes a new config and cell at every spawn.
class CollectibleGemPresenter final : public ReactiveAssets::ReactiveAssetReferenceComponent<ICollectibleGem> {
public:
    Platform::Engine::Handle<Platform::Engine::SpriteRenderer> spriteRenderer;

protected:
    void OnModelChanged(const CollectibleGemPtr& gem) override;

private:
    void ShowSprite(const ICollectibleGem& gem);
};

}  // namespace Halvex::Cragwight::Mine::Presentation

#pragma once

#include <vector>

#include "core/reactive_assets/ReactiveAssetReferenceComponent.h"
#include "game/mine/IMineController.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/SpriteRenderer.h"

namespace Halvex::Cragwight::Mine::Presentation {

// The dug-out cells of the mine, which no rock covers any more: one tunnel
// tile under each walkable cell below the surface, redrawn whenever a rock
// breaks or a new mine is made. Its tiles are children of its object,
// reused from one mine to the next.
class MineTunnelsPresenter final : public ReactiveAssets::ReactiveAssetReferenceComponent<IMineController> {
public:
    Platform::Engine::SpritePtr tunnelSprite;
    int sortingOrder = 0;

    std::size_t ShownTunnelCount() const { return shown; }

protected:
    void OnModelChanged(const MineControllerPtr& mine) override;
    void OnModelChangedToNull() override { Show(nullptr); }

private:
    void Show(const IMineController* mine);

    std::vector<Platform::Engine::Handle<Platform::Engine::SpriteRenderer>> tiles;
    std::size_t shown = 0;
};

}  // namespace Halvex::Cragwight::Mine::Presentation

/*
 * Redraws the tunnel tiles from the mine's walkable cells, at once and after each destroyed rock
 * or generated mine. Every redraw starts again at the first tile, creates more only when they run
 * out, and hides the leftovers.
 */
#include "game_presentation/mine/MineTunnelsPresenter.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Transform.h"

namespace Halvex::Cragwight::Mine::Presentation {

void MineTunnelsPresenter::OnModelChanged(const MineControllerPtr& mine) {
    // The callbacks hold a plain pointer because they are subscribed to the mine's own events; a
    // shared one could keep the mine alive through itself.
    const IMineController* shownMine = mine.get();
    ModelSubscriptions().Add(mine->OnRockDestroyed()->Subscribe([this, shownMine] { Show(shownMine); }));
    ModelSubscriptions().Add(mine->OnMineGenerated()->Subscribe([this, shownMine] { Show(shownMine); }));
    Show(shownMine);
}

void MineTunnelsPresenter::Show(const IMineController* mine) {
    shown = 0;
    if (mine != nullptr) {
        for (const Cell& cell : mine->WalkableNodes()) {
            // The surface cell is open sky.
            if (cell.y >= 0) continue;
            // The slots in use are always the first ones, so reaching the end of the list means a
            // new tile is needed.
            if (shown == tiles.size()) {
                Platform::Engine::GameObject& object = GetGameObject().CreateChild("Tunnel " + std::to_string(shown));
                object.AddComponent<Platform::Engine::Transform>();
                auto& renderer = object.AddComponent<Platform::Engine::SpriteRenderer>();
                renderer.sortingOrder = sortingOrder;
                tiles.emplace_back(renderer);
            }
            Platform::Engine::SpriteRenderer* tile = tiles[shown].Get();
            ++shown;
            if (tile == nullptr) continue;
            tile->sprite = tunnelSprite;
            tile->GetGameObject().SetActive(true);
            tile->GetComponent<Platform::Engine::Transform>()->SetPosition(
                {static_cast<float>(cell.x), static_cast<float>(cell.y), 0});
        }
    }
    // If 50 tiles exist and 30 cells are shown, tiles 30 to 49 are hidden. A null mine hides them
    // all.
    for (std::size_t i = shown; i < tiles.size(); ++i) {
        if (auto* tile = tiles[i].Get()) tile->GetGameObject().SetActive(false);
    }
}

}  // namespace Halvex::Cragwight::Mine::Presentation

#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/reactive_assets/ReactiveAssetReferenceComponent.h"
#include "core/reactive_assets/ReadOnlyReactiveAsset.h"
#include "game/defence/health/IHealthController.h"
#include "game/mine/IMineController.h"
#include "game/mine/IRock.h"
#include "game/mine/IRockMineMarkerController.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/SpriteRenderer.h"

namespace Halvex::Cragwight::Mine::Presentation {

// One rock of the mine: its tile (chosen from the walkable neighbours, or
// fog while the cell is unseen), the rock's own picture, its marks, its
// health bar and the button that marks it. Rock presenters are pooled with
// their rocks; a reused one gets its new rock as a new model.
class RockPresenter final : public ReactiveAssets::ReactiveAssetReferenceComponent<IRock> {
public:
    // The walkability of a cell's eight neighbours, or, in a rule, which of
    // them must be walkable (false: does not matter).
    struct Neighbours {
        bool North = false;
        bool NorthEast = false;
        bool East = false;
        bool SouthEast = false;
        bool South = false;
        bool SouthWest = false;
        bool West = false;
        bool NorthWest = false;

        // Every neighbour the rule needs is walkable in `observed`.
        bool Matches(const Neighbours& observed) const;
        // The neighbours of `cell` that are in `walkable`.
        static Neighbours Of(Cell cell, const Platform::Collections::SlotOrderedSet<Cell>& walkable);
    };

    // A tile and the neighbours it needs; the first matching rule wins.
    struct TileRules {
        Platform::Engine::SpritePtr Sprite;
        RockPresenter::Neighbours Neighbours;
    };

    // --- Editor-set fields ---
    std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<IMineController>> mineController;
    Platform::Engine::Handle<Platform::Engine::SpriteRenderer> spriteRenderer;
    Platform::Engine::Handle<Platform::Engine::SpriteRenderer> gemSpriteRenderer;
    // The rock's collider; any component whose enabled flag switches it.
    Platform::Engine::Handle<Platform::Engine::Component> collider2D;
    Platform::Engine::Handle<ReactiveAssets::ReactiveAssetReferenceComponent<Health::IHealthController>>
        healthBarPresenter;
    // True while the current press drags the camera.
    std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<bool>> isScrollingCamera;
    std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<IRockMineMarkerController>> rockMineMarkerController;
    Platform::Engine::Handle<Platform::Engine::SpriteRenderer> highPriorityMark;
    Platform::Engine::Handle<Platform::Engine::SpriteRenderer> defaultMark;
    Platform::Engine::Handle<Platform::Engine::Button> markButton;
    Platform::Engine::SpritePtr fogOfWarSprite;
    std::vector<TileRules> tileRules;

    // Picks the tile: fog while the cell is unseen, else the first rule that
    // matches the walkable neighbours (none: the tile stays as it was).
    void UpdateTileSprite();

    const RockPtr& Rock() const { return rock; }

protected:
    void OnModelChanged(const RockPtr& model) override;
    void OnModelChangedToNull() override;

private:
    void OnFrame();
    void UpdateMarks();
    void OnMarkButtonClicked();

    RockPtr rock;
    // Read from the assets with each new rock.
    MineControllerPtr mine;
    RockMineMarkerControllerPtr marker;
};

}  // namespace Halvex::Cragwight::Mine::Presentation

#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/reactive_assets/ReactiveAssetReferenceComponent.h"
#include "core/reactive_assets/ReadOnlyReactiveAsset.h"
#include "game/defence/health/IHealthController.h"
#include "game/mine/IMineController.h"
#include "game/mine/IRockMineMarkerController.h"
#include "game/pooling/ModelPresenterTemplate.h"
#include "game_presentation/mine/RockPresenter.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Sprite.h"

namespace Halvex::Cragwight::Mine::Presentation {

// What a rock's template is made of: the services its presenter reaches,
// its pictures, and the parts other libraries supply (a health bar, a
// collider), added under the rock by the given makers when set.
struct RockTemplateSettings {
    using HealthBar = ReactiveAssets::ReactiveAssetReferenceComponent<Health::IHealthController>;

    std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<IMineController>> mineController;
    std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<IRockMineMarkerController>> rockMineMarkerController;
    std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<bool>> isScrollingCamera;
    Platform::Engine::SpritePtr fogOfWarSprite;
    std::vector<RockPresenter::TileRules> tileRules;
    Platform::Engine::SpritePtr defaultMark;
    Platform::Engine::SpritePtr highPriorityMark;
    // Drawn under the finger where a rock may be marked; none: an invisible
    // button.
    Platform::Engine::SpritePtr markButton;
    std::function<HealthBar*(Platform::Engine::GameObject& rock)> addHealthBar;
    std::function<Platform::Engine::Component*(Platform::Engine::GameObject& rock)> addCollider;
};

// The rock template's object tree on `root`: the tile, the rock's picture,
// the two marks, the mark button (a one-cell world-space button) and the
// parts the settings supply, wired to a RockPresenter on the root.
RockPresenter& BuildRockTemplate(Platform::Engine::GameObject& root, const RockTemplateSettings& settings);

// The gem template's object tree on `root`: one sprite.
void BuildCollectibleGemTemplate(Platform::Engine::GameObject& root);

// The templates the rock and gem factories instantiate (bound under
// "RockPresenter" and "CollectibleGemPresenter"). Pictures the settings leave
// out are the shipped art's, looked up when the first rock is made.
std::shared_ptr<ModelPresenterTemplate<IRock>> MakeRockTemplate(RockTemplateSettings settings);
std::shared_ptr<ModelPresenterTemplate<ICollectibleGem>> MakeCollectibleGemTemplate();

// The tile rules of the shipped art from the most specific to the plain
// tile: the walkable sides a rock touches pick a tile with those edges
// worn open ("tiles/rock-nesw" ... "tiles/rock-n"), then "tiles/rock".
std::vector<RockPresenter::TileRules> DefaultTileRules();

}  // namespace Halvex::Cragwight::Mine::Presentation

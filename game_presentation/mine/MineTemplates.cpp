/*
 * Builds the object trees that rock and gem instances start from and wraps the builders as keyed
 * templates. MakeRockTemplate's closure owns the settings, completes them with shipped art when it
 * first needs to, and passes them to BuildRockTemplate for each rock. The builders only create
 * components and wire them to the presenter on the root; what a rock or gem shows later is up to
 * that presenter.
 */
#include "game_presentation/mine/MineTemplates.h"

#include <string>

#include "game/mine/CollectibleGemFactory.h"
#include "game/mine/RockFactory.h"
#include "game_presentation/mine/CollectibleGemPresenter.h"
#include "game_presentation/mine/MineSortingOrders.h"
#include "game_presentation/sprites/GameSprites.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/SpriteRenderer.h"
#include "platform/engine/ui/Transform.h"

namespace Halvex::Cragwight::Mine::Presentation {

using Platform::Engine::GameObject;
using Platform::Engine::SpriteRenderer;

namespace {

// Creates a child with a transform and a renderer and returns the renderer, which callers store in
// a presenter's handle. Without a sprite argument the renderer starts with no picture.
SpriteRenderer& AddSprite(GameObject& parent, const char* name, int order, Platform::Engine::SpritePtr sprite = {}) {
    GameObject& object = parent.CreateChild(name);
    object.AddComponent<Platform::Engine::Transform>();
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.sortingOrder = order;
    renderer.sprite = std::move(sprite);
    return renderer;
}

}  // namespace

RockPresenter& BuildRockTemplate(GameObject& root, const RockTemplateSettings& settings) {
    root.AddComponent<Platform::Engine::Transform>();
    auto& presenter = root.AddComponent<RockPresenter>();
    presenter.mineController = settings.mineController;
    presenter.rockMineMarkerController = settings.rockMineMarkerController;
    presenter.isScrollingCamera = settings.isScrollingCamera;
    presenter.fogOfWarSprite = settings.fogOfWarSprite;
    presenter.tileRules = settings.tileRules;
    // The tile starts out with the fog picture, while the rock's own renderer below starts empty.
    presenter.spriteRenderer = AddSprite(root, "Tile", MineSortingOrders::Tile, settings.fogOfWarSprite);
    presenter.gemSpriteRenderer = AddSprite(root, "Rock", MineSortingOrders::Rock);
    presenter.defaultMark = AddSprite(root, "Default Mark", MineSortingOrders::Mark, settings.defaultMark);
    presenter.highPriorityMark =
        AddSprite(root, "High Priority Mark", MineSortingOrders::Mark, settings.highPriorityMark);
    // Both marks start hidden by disabling their renderers; their objects stay active.
    presenter.defaultMark->SetEnabled(false);
    presenter.highPriorityMark->SetEnabled(false);

    // A world-space button over the cell: the tap that marks the rock.
    GameObject& buttonObject = root.CreateChild("Mark Button");
    auto& rect = buttonObject.AddComponent<Platform::Engine::RectTransform>();
    rect.SetSizeDelta({1, 1});
    auto& canvas = buttonObject.AddComponent<Platform::Engine::Canvas>();
    canvas.renderMode = Platform::Engine::RenderMode::WorldSpace;
    auto& image = buttonObject.AddComponent<Platform::Engine::Image>();
    image.sprite = settings.markButton;
    // With no picture the image is made fully transparent instead of being left out, because the
    // button below needs it as its target graphic.
    if (!settings.markButton) image.color = Platform::Engine::Color{1, 1, 1, 0};
    auto& button = buttonObject.AddComponent<Platform::Engine::Button>();
    button.targetGraphic = Platform::Engine::Handle<Platform::Engine::Graphic>(image);
    presenter.markButton = button;
    // The button object starts inactive, after the presenter has been given its handle.
    buttonObject.SetActive(false);

    // Both makers are optional: calling an empty std::function would throw, so an unset one is
    // skipped and the presenter's handle stays as it was.
    if (settings.addHealthBar) presenter.healthBarPresenter = settings.addHealthBar(root);
    if (settings.addCollider) presenter.collider2D = settings.addCollider(root);
    return presenter;
}

void BuildCollectibleGemTemplate(GameObject& root) {
    root.AddComponent<Platform::Engine::Transform>();
    auto& presenter = root.AddComponent<CollectibleGemPresenter>();
    presenter.spriteRenderer = AddSprite(root, "Gem", MineSortingOrders::Gem);
}

std::shared_ptr<ModelPresenterTemplate<IRock>> MakeRockTemplate(RockTemplateSettings settings) {
    // The lambda is mutable because it fills in its own copy of the settings.
    return std::make_shared<ModelPresenterTemplate<IRock>>(
        RockFactory::PresenterTemplateKey, [settings = std::move(settings)](GameObject& root) mutable {
            // The pictures are looked up when a rock is first made, once the
            // art folder is known.
            if (settings.tileRules.empty()) {
                auto& sprites = Cragwight::Presentation::GameSprites::Of(root.GetEngine());
                settings.tileRules = DefaultTileRules();
                // Pictures the caller supplied are kept; only null ones are replaced.
                if (!settings.fogOfWarSprite) settings.fogOfWarSprite = sprites.World("tiles/fog.png");
                if (!settings.defaultMark) settings.defaultMark = sprites.World("marks/default.png");
                if (!settings.highPriorityMark) settings.highPriorityMark = sprites.World("marks/high-priority.png");
            }
            BuildRockTemplate(root, settings);
        });
}

std::shared_ptr<ModelPresenterTemplate<ICollectibleGem>> MakeCollectibleGemTemplate() {
    return std::make_shared<ModelPresenterTemplate<ICollectibleGem>>(CollectibleGemFactory::PresenterTemplateKey,
                                                                     BuildCollectibleGemTemplate);
}

std::vector<RockPresenter::TileRules> DefaultTileRules() {
    // This takes the current engine, not one passed in, so an engine must be current at the call.
    // The rock template therefore calls it from inside its closure.
    Cragwight::Presentation::GameSprites& sprites =
        Cragwight::Presentation::GameSprites::Of(Platform::Engine::Engine::RequireCurrent());
    using Neighbours = RockPresenter::Neighbours;
    // The name becomes a path under the tiles folder: "rock-ne" gives "tiles/rock-ne.png".
    auto rule = [&](const char* name, Neighbours neighbours) {
        return RockPresenter::TileRules{sprites.World(std::string("tiles/") + name + ".png"), neighbours};
    };
    // All sixteen combinations of four sides appear once: one rule with four sides, four with
    // three, six with two, four with one, and the plain tile. Keep rules with more sides first: a
    // rock open to the north and east also has the side named by "rock-n".
    return {
        rule("rock-nesw", {.North = true, .East = true, .South = true, .West = true}),
        rule("rock-nes", {.North = true, .East = true, .South = true}),
        rule("rock-esw", {.East = true, .South = true, .West = true}),
        rule("rock-nsw", {.North = true, .South = true, .West = true}),
        rule("rock-new", {.North = true, .East = true, .West = true}),
        rule("rock-ne", {.North = true, .East = true}),
        rule("rock-es", {.East = true, .South = true}),
        rule("rock-sw", {.South = true, .West = true}),
        rule("rock-nw", {.North = true, .West = true}),
        rule("rock-ns", {.North = true, .South = true}),
        rule("rock-ew", {.East = true, .West = true}),
        rule("rock-n", {.North = true}),
        rule("rock-e", {.East = true}),
        rule("rock-s", {.South = true}),
        rule("rock-w", {.West = true}),
        rule("rock", {}),
    };
}

}  // namespace Halvex::Cragwight::Mine::Presentation

/*
 * Builds the world as one root with five subtrees, made in turn by the Build functions below. Each
 * creates its objects, hands their components to a presenter and takes the services from the
 * context's slots, so the scene holds views and wiring but no game state. Where a presenter is
 * bound through Model()->SetAsset here, that call comes last, after the fields it works with are
 * filled. What overlaps is layered by sorting orders relative to WorldOrder, and parts that should
 * appear later start disabled or inactive.
 */
#include <memory>
#include <string>

#include "core/reactive_assets/BasicReactiveAssets.h"
#include "game/ids/InjectionIds.h"
#include "game_presentation/buildings/BuildingLevelTransitionPresenter.h"
#include "game_presentation/buildings/BuildingProgressBarPresenter.h"
#include "game_presentation/buildings/BuildingSlotPresenter.h"
#include "game_presentation/camera/WorldCameraRig.h"
#include "game_presentation/characters/CharacterTemplates.h"
#include "game_presentation/characters/HealthBarView.h"
#include "game_presentation/defence/DefenceTemplates.h"
#include "game_presentation/defence/PlayerBaseTurretPresenter.h"
#include "game_presentation/mine/CrystalBeetlePresenter.h"
#include "game_presentation/mine/MineSortingOrders.h"
#include "game_presentation/mine/MineTunnelsPresenter.h"
#include "game_presentation/mine/ParticleSprite.h"
#include "game_presentation/mine/RockHitFeedback.h"
#include "game_presentation/reactive_assets/AttackReactiveAssets.h"
#include "game_presentation/reactive_assets/BuildingReactiveAssets.h"
#include "game_presentation/reactive_assets/CharacterReactiveAssets.h"
#include "game_presentation/reactive_assets/DayTimeReactiveAssets.h"
#include "game_presentation/reactive_assets/LevelReactiveAssets.h"
#include "game_presentation/reactive_assets/MineReactiveAssets.h"
#include "game_presentation/reactive_assets/TurretReactiveAssets.h"
#include "game_presentation/scenes/GameSceneStyle.h"
#include "game_presentation/scenes/GameScenes.h"
#include "game_presentation/sprites/GameSprites.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/SpriteRenderer.h"
#include "platform/engine/ui/Transform.h"
#include "scenes_ui/scene_management/SceneManagementReactiveAssets.h"
#include "toolkit/action_queues/ActionQueueReactiveAsset.h"
#include "toolkit/animations/ActiveHandler.h"

// The world of "s_Game": the camera and its rig, the sky and the ground, the
// mine's tunnels, hits and beetle, the surface's building plots with their
// drill, and the defence: the base and the turret slots. The rocks, gems,
// workers, monsters, turrets and shots come from their factories' templates.
namespace Halvex::Cragwight::Scenes {

using Platform::Engine::GameObject;
using Platform::Engine::Handle;
using Platform::Engine::SceneBuilder;
using Platform::Engine::SpriteRenderer;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;
using Style = GameSceneStyle;
using WorldOrder = Characters::Presentation::WorldSortingOrder;

namespace {

// Every world object made here gets a Transform, with a position relative to its parent. Callers
// such as AddBlock fetch that Transform afterwards and dereference it without a check, so it must
// be added here.
GameObject& Child(GameObject& parent, std::string name, Vector3 position = {}) {
    GameObject& object = parent.CreateChild(std::move(name));
    object.AddComponent<Platform::Engine::Transform>().SetLocalPosition(position);
    return object;
}

// A flat rectangle of one colour, `size` units wide and tall, centred on
// `centre`.
SpriteRenderer& AddBlock(GameObject& parent, std::string name, Platform::Engine::Color color, Vector2 centre,
                         Vector2 size, int order) {
    GameObject& object = Child(parent, std::move(name), {centre.x, centre.y, 0});
    // The sprite is plain white, so the tint shows as the exact colour, and the scale alone gives
    // the size. A child placed under a block would be stretched with it.
    object.GetComponent<Platform::Engine::Transform>()->SetLocalScale({size.x, size.y, 1});
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.sprite = Platform::Engine::Sprite::Solid("block", 255, 255, 255);
    renderer.color = color;
    renderer.sortingOrder = order;
    return renderer;
}

// The pivot is a fraction of the picture and decides which point sits at the position: the default
// centres it, {0.5, 1} hangs it from its top edge. The renderer is returned so that the caller can
// keep it hidden at first.
SpriteRenderer& AddSprite(GameObject& parent, std::string name, const char* sprite, Vector3 position, int order,
                          Vector2 pivot = {0.5f, 0.5f}) {
    GameObject& object = Child(parent, std::move(name), position);
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.sprite = Cragwight::Presentation::GameSprites::Of(object.GetEngine()).World(sprite, pivot);
    renderer.sortingOrder = order;
    return renderer;
}

// With a size delta of zero the rectangle is exactly the area between its anchors, so it scales
// with the parent. Anchors {0, 0} and {1, 1} cover the parent completely, and values above 1 lie
// beyond its top or right edge.
Platform::Engine::RectTransform& UiChild(GameObject& parent, const char* name, Vector2 anchorMin, Vector2 anchorMax) {
    auto& rect = parent.CreateChild(name).AddComponent<Platform::Engine::RectTransform>();
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    rect.SetSizeDelta({0, 0});
    return rect;
}

void BuildCamera(GameObject& root, const GameScenesContext& context) {
    GameObject& cameraObject = root.CreateChild("Main Camera");
    // The camera stands 10 units in front of the world's plane, so the small negative depths used
    // below bring things nearer to it. With a half height of 13.5 around -4, the first view
    // reaches from -17.5 up to 9.5.
    cameraObject.AddComponent<Platform::Engine::Transform>().SetLocalPosition({0, Style::CameraStartY, -10});
    auto& camera = cameraObject.AddComponent<Platform::Engine::Camera>();
    camera.orthographicSize = Style::CameraOrthographicSize;
    camera.backgroundColor = Style::Sky;
    // The rig gets the same lens size and start height as the camera above; different values would
    // let the two disagree about the opening view.
    Cragwight::Presentation::AddWorldCameraRig(
        root, camera, context.Slot<DayTime::DayTimeControllerReactiveAsset>(""),
        context.Slot<ReactiveAssets::BoolReactiveAsset>(GameSlotIds::IsScrollingCamera),
        {.lensOrthographicSize = Style::CameraOrthographicSize,
         .startY = Style::CameraStartY,
         .dayRange = Style::CameraDayRange,
         .nightRange = Style::CameraNightRange});
}

void BuildGround(GameObject& root) {
    GameObject& ground = Child(root, "Ground");
    // Deep enough for the whole scroll: the earth reaches from -0.35 down to -40.35, while a
    // camera centred at -14, the low end of the day range, sees down to -27.5.
    const float depth = 40;
    AddBlock(ground, "Earth", Style::Earth, {0, Style::GroundTop - depth / 2}, {30, depth}, WorldOrder::Tiles - 2);
    // The centre lies half the strip's height below the ground's top, so the grass runs from -0.51
    // to -0.35 and its upper edge is flush with the earth's.
    AddBlock(ground, "Grass", Style::Grass, {0, Style::GroundTop - 0.08f}, {30, 0.16f}, WorldOrder::Tiles - 1);
    // A dark opening one cell wide, from -0.35 down to -0.5: the centre is the mean of both edges
    // and the height their difference, 0.15. The rising orders put it over the grass, and the
    // grass over the earth.
    AddBlock(ground, "Shaft Mouth", Style::ShaftMouth, {0, (Style::GroundTop - 0.5f) / 2}, {1, 0.5f + Style::GroundTop},
             WorldOrder::Tiles);
}

void BuildMine(GameObject& root, const GameScenesContext& context) {
    // One slot serves both the tunnels and the hit feedback, so they follow the same mine
    // controller.
    auto mine = context.Slot<Mine::MineControllerReactiveAsset>("");
    GameObject& mineObject = Child(root, "Mine");

    GameObject& tunnels = Child(mineObject, "Tunnels");
    auto& tunnelPresenter = tunnels.AddComponent<Mine::Presentation::MineTunnelsPresenter>();
    tunnelPresenter.tunnelSprite = Cragwight::Presentation::GameSprites::Of(root.GetEngine()).World("tiles/tunnel.png");
    tunnelPresenter.sortingOrder = WorldOrder::Tiles;
    tunnelPresenter.Model()->SetAsset(mine);

    // One system for every hit, one where rocks break; each shows a puff
    // while its grains live.
    GameObject& feedback = Child(mineObject, "Rock Hit Feedback");
    auto& hits = feedback.AddComponent<Attacks::Presentation::RockHitFeedback>();
    // Makes a particle system together with the sprite that stands for it. The lifetime sets how
    // long the puff stays visible. The puff is a child of its own so that its scale does not touch
    // the object holding the system.
    auto particles = [&](const char* name, Platform::Engine::Color color, float size, float lifetime) {
        GameObject& object = Child(feedback, name, {0, 0, -0.5f});
        auto& system = object.AddComponent<Platform::Engine::ParticleSystem>();
        system.main.startLifetime = lifetime;
        GameObject& puffObject = Child(object, "Puff");
        puffObject.GetComponent<Platform::Engine::Transform>()->SetLocalScale({size, size, 1});
        auto& puff = puffObject.AddComponent<SpriteRenderer>();
        puff.sprite = Platform::Engine::Sprite::Solid("puff", 255, 255, 255);
        puff.color = color;
        puff.sortingOrder = WorldOrder::Projectiles;
        // Hidden from the start; otherwise a coloured square would stand at the mine's origin
        // before the first hit.
        puff.SetEnabled(false);
        auto& view = object.AddComponent<Cragwight::Presentation::ParticleSprite>();
        view.particles = system;
        view.sprite = puff;
        view.shown = Cragwight::Presentation::ParticleSprite::Shown::WhileAlive;
        return Handle<Platform::Engine::ParticleSystem>(system);
    };
    // A hit gives a small, brief puff; a breaking rock gives one three times as wide that lasts
    // 0.35 s instead of 0.15 s.
    hits.hitParticles = particles("Hit", Style::HitPuff, 0.3f, 0.15f);
    hits.deathParticles = particles("Death", Style::DustPuff, 0.9f, 0.35f);
    hits.Model()->SetAsset(mine);

    GameObject& beetle = Child(mineObject, "Crystal Beetle");
    GameObject& body = Child(beetle, "Beetle");
    // The beetle is split in two: the outer object stays active and carries the presenter, while
    // the body starts hidden and is switched through its ActiveHandler. A presenter on the body
    // would be switched off along with it.
    body.SetActive(false);
    auto& handler = body.AddComponent<ActiveAnimations::ActiveHandler>();
    AddSprite(body, "Sprite", "characters/beetle.png", {0, 0, -0.2f}, WorldOrder::Workers);
    auto& beetlePresenter = beetle.AddComponent<Mine::Presentation::CrystalBeetlePresenter>();
    beetlePresenter.beetleActiveHandler = handler;
    // The body's Transform is handed over, not the outer object's, so moving the beetle leaves the
    // presenter's object in place.
    beetlePresenter.beetlePosition = *body.GetComponent<Platform::Engine::Transform>();
    // Attached to the body, so the health bar moves and disappears with the beetle, 0.55 units
    // above its origin.
    beetlePresenter.healthPresenter =
        Handle<ReactiveAssets::ReactiveAssetReferenceComponent<Health::IHealthController>>(
            Characters::Presentation::AddHealthBar(body, {.offset = {0, 0.55f}}));
    beetlePresenter.Model()->SetAsset(context.Slot<Mine::CrystalBeetleControllerReactiveAsset>(""));
}

// A plot of the surface: its building's picture, the build button while it
// is empty, the open button once built and the production bar, on a small
// world-space canvas standing on the ground.
void AddBuildingSlot(GameObject& parent, int index, const GameScenesContext& context) {
    // The index must lie from 0 to BuildingSlots - 1, since it reads BuildingSlotX without a
    // check.
    GameObject& slot = parent.CreateChild("Building Slot " + std::to_string(index));
    auto& rect = slot.AddComponent<Platform::Engine::RectTransform>();
    // The pivot at the bottom centre makes the plot stand on its position: it rises from -0.2 to
    // 1.8. Being 2 wide, plot 0 covers -6.8 to -4.8 and plot 1 starts at -4.7, while plot 2 ends
    // at -0.6, just clear of the shaft.
    rect.SetPivot({0.5f, 0});
    rect.SetAnchoredPosition({Style::BuildingSlotX[index], Style::BuildingSlotY});
    rect.SetSizeDelta({Style::BuildingSlotSize, Style::BuildingSlotSize});
    auto& canvas = slot.AddComponent<Platform::Engine::Canvas>();
    // In world space the canvas measures in world units and takes its place among the sprites by
    // sorting order, so the drill bits at Buildings + 1 can draw over it.
    canvas.renderMode = Platform::Engine::RenderMode::WorldSpace;
    canvas.sortingOrder = WorldOrder::Buildings;
    auto& sprites = Cragwight::Presentation::GameSprites::Of(slot.GetEngine());

    auto& picture = UiChild(slot, "Picture", {0, 0}, {1, 1}).GetGameObject().AddComponent<Platform::Engine::Image>();
    picture.preserveAspect = true;
    // The picture covers the same area as the buttons and must not take their presses.
    picture.raycastTarget = false;

    // Makes a button over the whole plot, with its image as both its look and its target graphic.
    auto button = [&](const char* name, Platform::Engine::SpritePtr sprite) -> Platform::Engine::Button& {
        GameObject& object = UiChild(slot, name, {0, 0}, {1, 1}).GetGameObject();
        auto& image = object.AddComponent<Platform::Engine::Image>();
        image.sprite = std::move(sprite);
        image.preserveAspect = true;
        // An image without a sprite would draw as a white rectangle. Zero alpha hides it while it
        // remains the button's graphic, which lets "Open" lie over the building's picture unseen.
        // The test reads image.sprite because the parameter has been moved from.
        if (!image.sprite) image.color = {1, 1, 1, 0};
        auto& made = object.AddComponent<Platform::Engine::Button>();
        made.targetGraphic = Handle<Platform::Engine::Graphic>(image);
        return made;
    };
    auto& build = button("Build", sprites.World("buildings/slot-empty.png", {0.5f, 0}));
    auto& open = button("Open", nullptr);
    // Both buttons fill the plot, so only one may be active at a time; an empty plot starts with
    // "Build".
    open.GetGameObject().SetActive(false);

    // Sits just above the plot: on a 2-unit square these anchors give a bar 1.4 wide and 0.16
    // tall, starting 0.04 over the top edge.
    auto& barRect = UiChild(slot, "Progress", {0.15f, 1.02f}, {0.85f, 1.1f});
    GameObject& bar = barRect.GetGameObject();
    auto& slider = bar.AddComponent<Platform::Engine::Slider>();
    // The slider only displays progress; the player must not be able to drag it.
    slider.SetInteractable(false);
    auto& back = UiChild(bar, "Back", {0, 0}, {1, 1}).GetGameObject().AddComponent<Platform::Engine::Image>();
    back.color = Style::BarTrack;
    back.raycastTarget = false;
    auto& fillRect = UiChild(bar, "Fill", {0, 0}, {1, 1});
    auto& fill = fillRect.GetGameObject().AddComponent<Platform::Engine::Image>();
    fill.color = Style::BarFill;
    fill.raycastTarget = false;
    // The slider shows its value by resizing this rectangle, so the fill needs its own object
    // beside the track and must come after it to be drawn on top.
    slider.fillRect = fillRect;
    bar.SetActive(false);

    // This presenter is not bound to an asset here; it is passed to the slot presenter through
    // subPresenters below.
    auto& progress = slot.AddComponent<Buildings::Presentation::BuildingProgressBarPresenter>();
    progress.idleCurrencyProducer = context.Slot<Buildings::IdleCurrencyProducerReactiveAsset>("");
    progress.characterSpawner = context.Slot<Characters::CharacterSpawnerReactiveAsset>("");
    progress.progressBar = slider;

    auto& presenter = slot.AddComponent<Buildings::Presentation::BuildingSlotPresenter>();
    presenter.index = index;
    presenter.buildButton = build;
    presenter.openButton = open;
    presenter.sprite = picture;
    presenter.subPresenters = {Handle<Buildings::Presentation::BuildingSlotPresenter::SubPresenter>(progress)};
    // All plots share one building collection, and the index set above tells this presenter which
    // entry is its own.
    presenter.Model()->SetAsset(context.Slot<Buildings::BuildingCollectionControllerReactiveAsset>(""));
}

void BuildSurface(GameObject& root, const GameScenesContext& context) {
    GameObject& surface = Child(root, "Surface");
    // The plots' parent, which the drill sinks into the new mine.
    const Vector2 start = Buildings::Presentation::BuildingLevelTransitionPresenter::buildingStartPos;
    // The start position comes from the transition presenter's own constant, so the scene and the
    // drill animation agree on where the plots rest. The plots' coordinates are relative to this
    // parent.
    GameObject& buildings = Child(surface, "Buildings", {start.x, start.y, 0});
    for (int index = 0; index < Style::BuildingSlots; ++index) AddBuildingSlot(buildings, index, context);

    // The presenter sits on the surface and moves its child "Buildings", so its own object does
    // not sink with the plots.
    auto& drill = surface.AddComponent<Buildings::Presentation::BuildingLevelTransitionPresenter>();
    drill.buildingParent = *buildings.GetComponent<Platform::Engine::Transform>();
    drill.presenterActionQueue = context.Slot<ActionQueues::ActionQueueReactiveAsset>("");
    drill.levelScreenTransition =
        context.Slot<SceneManagement::ScreenTransitionReactiveAsset>(GameSlotIds::LevelTransition);
    // One bit per plot, at the plot's x. The bits are children of the moving parent too, so they
    // travel down with the buildings without any code of their own.
    for (int index = 0; index < Style::BuildingSlots; ++index) {
        GameObject& bit = Child(buildings, "Drill " + std::to_string(index), {Style::BuildingSlotX[index], -0.1f, 0});
        auto& system = bit.AddComponent<Platform::Engine::ParticleSystem>();
        // The pivot at the top edge lets the bit hang down from -0.1, into the ground beneath its
        // building. It starts hidden, like the puffs of the mine.
        auto& sprite = AddSprite(bit, "Bit", "world/level-drill.png", {}, WorldOrder::Buildings + 1, {0.5f, 1});
        sprite.SetEnabled(false);
        auto& view = bit.AddComponent<Cragwight::Presentation::ParticleSprite>();
        view.particles = system;
        view.sprite = sprite;
        // The presenter keeps the systems in plot order, one entry for each pass of the loop.
        drill.drillParticles.emplace_back(system);
    }
    drill.Model()->SetAsset(context.Slot<Levels::LevelControllerReactiveAsset>(""));
}

void BuildDefence(GameObject& root, const GameScenesContext& context) {
    GameObject& defence = Child(root, "Defence");
    using Buildings::Presentation::PlayerBaseTurretPresenter;
    // The braces fill the slots by position: the attack target, then the left and the right
    // origin. Both origins have the same type, so swapping them would compile and exchange the
    // sides. Their Ids are the turret presenter's constants, which keeps the base and the turrets
    // on the same slots.
    Buildings::Presentation::AddPlayerBase(
        defence, {context.Slot<Attacks::AttackTargetReactiveAsset>(InjectionIds::PlayerBaseAttackTarget),
                  context.Slot<ReactiveAssets::TransformReactiveAsset>(PlayerBaseTurretPresenter::LeftOriginAssetId),
                  context.Slot<ReactiveAssets::TransformReactiveAsset>(PlayerBaseTurretPresenter::RightOriginAssetId)});
    // Looked up once and shared by all six turret slots, which differ only in their index.
    auto turrets = context.Slot<Turrets::TurretCollectionControllerReactiveAsset>("");
    for (int index = 0; index < Style::TurretSlots; ++index)
        Turrets::Presentation::AddTurretSlot(defence, index, turrets);
}

}  // namespace

// The root takes the scene's registered name and gets a Transform before anything else, since the
// positions of all parts below are relative to it.
void BuildGameScene(SceneBuilder& builder, const GameScenesContext& context) {
    GameObject& root = builder.CreateRoot(builder.SceneName());
    root.AddComponent<Platform::Engine::Transform>();
    BuildCamera(root, context);
    BuildGround(root);
    BuildMine(root, context);
    BuildSurface(root, context);
    BuildDefence(root, context);
}

}  // namespace Halvex::Cragwight::Scenes

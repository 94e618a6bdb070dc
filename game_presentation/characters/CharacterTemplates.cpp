/*
 * Builds the object trees of the two workers and wires their presenters together. Each builder
 * adds its top presenter, lets the shared step build movement, health bar, idle node and body
 * sprite, then adds its own extra sprite and lists the shared presenters, through which the top
 * one passes on its model. The position in the tree decides what moves with what: things under the
 * idle node bob, and things under the body sprite also turn with it.
 */
#include "game_presentation/characters/CharacterTemplates.h"

#include "game/ids/CharacterIds.h"
#include "game_presentation/characters/CharacterHealthPresenter.h"
#include "game_presentation/characters/CharacterMovementPresenter.h"
#include "game_presentation/characters/CollectorCharacterPresenter.h"
#include "game_presentation/characters/HealthBarView.h"
#include "game_presentation/characters/MinerCharacterPresenter.h"
#include "game_presentation/sprites/GameSprites.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/SpriteRenderer.h"
#include "platform/engine/ui/Transform.h"

namespace Halvex::Cragwight::Characters::Presentation {

using Cragwight::Presentation::GameSprites;
using Platform::Engine::GameObject;
using Platform::Engine::Handle;
using Platform::Engine::SpriteRenderer;
using Platform::Engine::Transform;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;

namespace {

// A worker stands on the floor of its cell: its sprite's pivot is at its feet.
constexpr float FeetY = -0.45f;

// Adds a child with a transform and a sprite renderer; `at` is relative to the parent. Callers may
// rely on the transform being there.
SpriteRenderer& AddSprite(GameObject& parent, const char* name, const char* sprite, Vector2 pivot, Vector3 at,
                          int order) {
    GameObject& object = parent.CreateChild(name);
    object.AddComponent<Transform>().SetLocalPosition(at);
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.sprite = GameSprites::Of(object.GetEngine()).World(sprite, pivot);
    renderer.sortingOrder = order;
    return renderer;
}

// Plain pointers into the tree just built, used only for wiring during the build; the objects
// belong to the tree.
struct WorkerParts {
    CharacterMovementPresenter* movement;
    CharacterHealthPresenter* health;
    GameObject* idle;
    SpriteRenderer* body;
};

// The parts both workers share.
WorkerParts BuildWorker(GameObject& root, const char* bodySprite) {
    root.AddComponent<Transform>();
    auto& movement = root.AddComponent<CharacterMovementPresenter>();
    auto& health = root.AddComponent<CharacterHealthPresenter>();
    // A node of its own for the bob: the movement presenter overwrites the root's position every
    // frame, which would erase a bob made on the root.
    GameObject& idle = root.CreateChild("Idle");
    movement.idleTransform = idle.AddComponent<Transform>();
    SpriteRenderer& body =
        AddSprite(idle, "Sprite", bodySprite, {0.5f, 0.1f}, {0, FeetY, 0}, WorldSortingOrder::Workers);
    movement.spriteRenderer = body;
    // Under the root, not the idle node, so the bar neither bobs nor flips with the sprite.
    health.healthBarPresenter = AddHealthBar(root);
    return {&movement, &health, &idle, &body};
}

}  // namespace

void BuildMinerTemplate(GameObject& root) {
    // The top presenter comes first, so the factory's lookup finds it.
    auto& miner = root.AddComponent<MinerCharacterPresenter>();
    const WorkerParts parts = BuildWorker(root, "characters/miner.png");
    // Not below "Idle": the swing places the tool in the world, from the
    // miner's own position.
    SpriteRenderer& tool =
        AddSprite(root, "Tool", "characters/miner-tool.png", {0.8f, 0.2f}, {}, WorldSortingOrder::Carried);
    // Dereferenced without a check because AddSprite gives every object it makes a transform.
    miner.attackTransform = *tool.GetComponent<Transform>();
    // The miner presenter hands its model to these two, so a presenter left out of the list would
    // get no worker from it.
    miner.characterPresenters = {parts.movement, parts.health};
}

void BuildCollectorTemplate(GameObject& root) {
    // Added before the shared parts for the same lookup as the miner's.
    auto& collector = root.AddComponent<CollectorCharacterPresenter>();
    const WorkerParts parts = BuildWorker(root, "characters/collector.png");
    GameObject& body = parts.body->GetGameObject();
    // Below the body, so the gem bobs and turns with it: when the body's x scale is -1, the 0.3
    // offset puts the gem on the other side.
    SpriteRenderer& carried =
        AddSprite(body, "Carried", "", {0.5f, 0.5f}, {0.3f, 0.45f, 0}, WorldSortingOrder::Carried);
    // Stays off until the collector presenter receives a first gem and enables it.
    carried.SetEnabled(false);
    collector.carryingSprite = carried;
    collector.characterPresenters = {parts.movement, parts.health};
}

std::shared_ptr<ModelPresenterTemplate<IMinerCharacter>> MakeMinerTemplate() {
    return std::make_shared<ModelPresenterTemplate<IMinerCharacter>>(CharacterIds::Miner, &BuildMinerTemplate);
}

std::shared_ptr<ModelPresenterTemplate<ICollectorCharacter>> MakeCollectorTemplate() {
    return std::make_shared<ModelPresenterTemplate<ICollectorCharacter>>(CharacterIds::Collector,
                                                                         &BuildCollectorTemplate);
}

}  // namespace Halvex::Cragwight::Characters::Presentation

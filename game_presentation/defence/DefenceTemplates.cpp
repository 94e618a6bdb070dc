/*
 * Builds the object trees of the defence game in code: shots, enemies, turrets, turret slots and
 * the player's base. The Make functions return templates whose lambdas keep the style and fill in
 * a root object when they are run, while the Add functions build one object under a parent right
 * away. Both hand the presenters the parts they work on, and the StyleOf functions supply looks
 * and sizes by id. Shots and enemies carry trigger colliders on the layers used here, and the
 * presenters deal with the contact.
 */
#include "game_presentation/defence/DefenceTemplates.h"

#include "game/defence/player/PlayerBase.h"
#include "game/ids/EnemyIds.h"
#include "game/ids/TurretIds.h"
#include "game_presentation/characters/CharacterTemplates.h"
#include "game_presentation/characters/HealthBarView.h"
#include "game_presentation/defence/AttackProjectilePresenter.h"
#include "game_presentation/defence/AttackTargetPresenter.h"
#include "game_presentation/defence/EnemyPresenter.h"
#include "game_presentation/defence/PlayerBaseTurretPresenter.h"
#include "game_presentation/defence/TurretPresenter.h"
#include "game_presentation/defence/TurretSlotPresenter.h"
#include "game_presentation/sprites/GameSprites.h"
#include "platform/engine/Engine.h"
#include "platform/engine/physics2d/CircleCollider2D.h"
#include "platform/engine/physics2d/PhysicsWorld2D.h"
#include "platform/engine/physics2d/Rigidbody2D.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/SpriteRenderer.h"
#include "platform/engine/ui/Transform.h"

namespace Halvex::Cragwight {

using Characters::Presentation::AddHealthBar;
using Characters::Presentation::HealthBarStyle;
using Characters::Presentation::WorldSortingOrder;
using Platform::Engine::CircleCollider2D;
using Platform::Engine::GameObject;
using Platform::Engine::Rigidbody2D;
using Platform::Engine::SpriteRenderer;
using Platform::Engine::Transform;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;

namespace {

Platform::Engine::SpritePtr WorldSprite(GameObject& object, const std::string& name, Vector2 pivot = {0.5f, 0.5f}) {
    return Presentation::GameSprites::Of(object.GetEngine()).World(name, pivot);
}

// Adds a child placed relative to its parent, so it moves along with it. The pivot is the point of
// the image, in shares of its width and height, that lands on that place: {0.5, 0} stands the
// image on it.
SpriteRenderer& AddSprite(GameObject& parent, const char* name, const std::string& sprite, Vector2 pivot, Vector3 at,
                          int order) {
    GameObject& object = parent.CreateChild(name);
    object.AddComponent<Transform>().SetLocalPosition(at);
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.sprite = WorldSprite(object, sprite, pivot);
    renderer.sortingOrder = order;
    return renderer;
}

// Sets just the bar's height above its owner's origin and its fill; the rest keeps the defaults of
// HealthBarStyle.
constexpr HealthBarStyle MonsterBar(float height) {
    HealthBarStyle style;
    style.offset = {0, height};
    style.fill = Platform::Engine::Color::FromRgba32(0xE0483CFF);
    return style;
}

}  // namespace

namespace Attacks::Presentation {

// Two shots that touched would each find no IAttackTargetPresenter on the other and end as if at a
// wall, so their layer ignores itself.
void DefenceLayers::Configure(Platform::Engine::PhysicsWorld2D& world) {
    world.IgnoreLayerCollision(Projectiles, Projectiles);
}

// An id that is not listed is no error: it gets the defaults that ProjectileStyle declares.
ProjectileStyle ProjectileStyleOf(const std::string& attackId) {
    if (attackId == "BaseCannon") return {"projectiles/cannon-ball.png", 0.17f};
    if (attackId == TurretIds::MachineGun) return {"projectiles/bullet.png", 0.12f};
    if (attackId == TurretIds::Sniper) return {"projectiles/sniper-round.png", 0.14f};
    if (attackId == TurretIds::FlameThrower) return {"projectiles/flame.png", 0.25f};
    return {};
}

EnemyStyle EnemyStyleOf(const std::string& enemyId) {
    if (enemyId == EnemyIds::Big) return {"monsters/big.png", 0.85f, 1.1f};
    if (enemyId == EnemyIds::Fast) return {"monsters/fast.png", 0.38f, 0.55f};
    return {};
}

std::shared_ptr<ModelPresenterTemplate<IAttackProjectile>> MakeProjectileTemplate(const std::string& attackId,
                                                                                  ProjectileStyle style) {
    return std::make_shared<ModelPresenterTemplate<IAttackProjectile>>(
        attackId, [style = std::move(style)](GameObject& root) {
            // The layer rule belongs to one engine's physics world, and the root is what leads to
            // it, so the rule is set at each build; setting it again changes nothing.
            DefenceLayers::Configure(Platform::Engine::PhysicsWorld2D::Of(root.GetEngine()));
            root.AddComponent<Transform>();
            auto& body = root.AddComponent<Rigidbody2D>();
            // Without gravity the single impulse at firing is not bent into an arc, and frozen
            // rotation keeps the angle the presenter sets at that moment.
            body.SetGravityScale(0);
            body.SetFreezeRotation(true);
            auto& trigger = root.AddComponent<CircleCollider2D>();
            trigger.SetRadius(style.radius);
            // A trigger reports a contact without pushing either body, and that report is what
            // OnTriggerEnter2D handles.
            trigger.SetIsTrigger(true);
            trigger.SetLayer(DefenceLayers::Projectiles);
            auto& sprite = root.AddComponent<SpriteRenderer>();
            sprite.sprite = WorldSprite(root, style.sprite);
            sprite.sortingOrder = WorldSortingOrder::Projectiles;
            auto& presenter = root.AddComponent<AttackProjectilePresenter>();
            // The presenter gives the firing impulse through this handle; left empty, the shot
            // would stay where it was fired.
            presenter.rigidbody2D = body;
        });
}

std::shared_ptr<ModelPresenterTemplate<Enemies::IEnemy>> MakeEnemyTemplate(const std::string& enemyId,
                                                                           EnemyStyle style) {
    return std::make_shared<ModelPresenterTemplate<Enemies::IEnemy>>(
        enemyId, [style = std::move(style)](GameObject& root) {
            root.AddComponent<Transform>();
            auto& presenter = root.AddComponent<EnemyPresenter>();
            // A kinematic body is not moved by forces or gravity, so physics cannot push the enemy
            // off its path.
            root.AddComponent<Rigidbody2D>().SetBodyType(Platform::Engine::RigidbodyType2D::Kinematic);
            // The collider shares the root with the presenter because a shot looks for an
            // IAttackTargetPresenter through the collider it touched.
            auto& trigger = root.AddComponent<CircleCollider2D>();
            trigger.SetRadius(style.radius);
            trigger.SetIsTrigger(true);
            trigger.SetLayer(DefenceLayers::Targets);
            AddSprite(root, "Sprite", style.sprite, {0.5f, 0.5f}, {}, WorldSortingOrder::Monsters);
            presenter.healthControllerPresenter = AddHealthBar(root, MonsterBar(style.barHeight));
        });
}

}  // namespace Attacks::Presentation

namespace Turrets::Presentation {

// The value is the muzzle's height above the turret's origin; just the sniper has its own, 1.3.
TurretStyle TurretStyleOf(const std::string& turretId) {
    if (turretId == TurretIds::Sniper) return {1.3f};
    return {};
}

// Turrets built from one template share the same bulletOrigins object, while each gets its own
// muzzle as bulletOrigin.
std::shared_ptr<ModelPresenterTemplate<ITurret>> MakeTurretTemplate(
    const std::string& turretId, std::shared_ptr<AllTurretBulletOrigins> bulletOrigins, TurretStyle style) {
    return std::make_shared<ModelPresenterTemplate<ITurret>>(
        turretId, [bulletOrigins = std::move(bulletOrigins), style](GameObject& root) {
            root.AddComponent<Transform>();
            auto& barrel = root.AddComponent<SpriteRenderer>();
            barrel.sortingOrder = WorldSortingOrder::Turrets;
            auto& presenter = root.AddComponent<TurretPresenter>();
            presenter.bulletOriginAsset = bulletOrigins;
            presenter.turretSprite = barrel;
            // One sorting order lower than the barrel, so the mount is drawn beneath it.
            presenter.baseSprite =
                AddSprite(root, "Mount", "turrets/mount.png", {0.5f, 0.5f}, {}, WorldSortingOrder::Turrets - 1);
            GameObject& muzzle = root.CreateChild("Muzzle");
            auto& tip = muzzle.AddComponent<Transform>();
            tip.SetLocalPosition({0, style.muzzleHeight, 0});
            presenter.bulletOrigin = tip;
        });
}

// The slot's transform is left at its default, so placing the slot is up to the caller, through
// the returned object.
GameObject& AddTurretSlot(GameObject& parent, int index,
                          std::shared_ptr<TurretCollectionControllerReactiveAsset> controller) {
    GameObject& slot = parent.CreateChild("Turret Slot " + std::to_string(index));
    slot.AddComponent<Transform>();
    auto& presenter = slot.AddComponent<TurretSlotPresenter>();
    presenter.index = index;
    presenter.Model()->SetAsset(std::move(controller));

    GameObject& build = slot.CreateChild("Build");
    auto& rect = build.AddComponent<Platform::Engine::RectTransform>();
    // The canvas below is in world space, where sizes count as world units: the button covers 1.5
    // by 1.5 units of the scene.
    rect.SetSizeDelta({1.5f, 1.5f});
    build.AddComponent<Platform::Engine::Canvas>().renderMode = Platform::Engine::RenderMode::WorldSpace;
    auto& image = build.AddComponent<Platform::Engine::Image>();
    image.sprite = WorldSprite(build, "turrets/slot-empty.png");
    auto& button = build.AddComponent<Platform::Engine::Button>();
    button.targetGraphic = image;
    presenter.buildButton = button;
    return slot;
}

}  // namespace Turrets::Presentation

namespace Buildings::Presentation {

GameObject& AddPlayerBase(GameObject& parent, const PlayerBaseSlots& slots) {
    GameObject& base = parent.CreateChild("Player Base");
    const Vector2 at = Player::PlayerBase::BasePosition;
    base.AddComponent<Transform>().SetLocalPosition({at.x, at.y, 0});
    auto& cannonPresenter = base.AddComponent<PlayerBaseTurretPresenter>();
    auto& target = base.AddComponent<Attacks::Presentation::AttackTargetPresenter>();
    // Both presenters get the same asset, so the cannon and the health bar follow one target.
    cannonPresenter.Model()->SetAsset(slots.attackTarget);
    target.Model()->SetAsset(slots.attackTarget);
    cannonPresenter.bulletOriginLeftAsset = slots.bulletOriginLeft;
    cannonPresenter.bulletOriginRightAsset = slots.bulletOriginRight;

    // The bunker's middle is the base's position; the cannon turns on the
    // ring on its roof, 2 units above the bunker's foot.
    AddSprite(base, "Bunker", "defence/base.png", {0.5f, 0.0f}, {0, -1.5f, 0}, WorldSortingOrder::Base);
    SpriteRenderer& cannon =
        AddSprite(base, "Cannon", "defence/base-cannon.png", {0.5f, 0.3f}, {0, 0.5f, 0}, WorldSortingOrder::Base + 1);
    GameObject& cannonObject = cannon.GetGameObject();
    // AddSprite gives each child a Transform, so the pointer is not null here.
    cannonPresenter.turret = *cannonObject.GetComponent<Transform>();
    // The muzzles are children of the cannon and so turn with it. With the cannon unturned they
    // sit 0.5 + 0.95 = 1.45 units above the base's position, 0.18 to each side of its middle.
    auto muzzle = [&cannonObject](const char* name, float x) -> Transform& {
        auto& tip = cannonObject.CreateChild(name).AddComponent<Transform>();
        tip.SetLocalPosition({x, 0.95f, 0});
        return tip;
    };
    cannonPresenter.bulletOriginLeft = muzzle("Muzzle Left", -0.18f);
    cannonPresenter.bulletOriginRight = muzzle("Muzzle Right", 0.18f);

    HealthBarStyle bar;
    // At 2 units up, the bar's offset is above the muzzles of the unturned cannon.
    bar.offset = {0, 2.0f};
    bar.size = {2.4f, 0.2f};
    bar.fill = Platform::Engine::Color::FromRgba32(0xE0483CFF);
    target.healthControllerPresenter = AddHealthBar(base, bar);
    return base;
}

}  // namespace Buildings::Presentation

}  // namespace Halvex::Cragwight

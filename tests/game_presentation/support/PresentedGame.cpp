/*
 * Prepares fixture settings, then hands them to a GameFixture along with a callback that binds
 * presenter templates and builds the defence scene. The constructor works in a fixed order: slots
 * first, callback second, fixture last, because the settings are moved away at the end. The slot
 * pointers are shared three ways, between this object, the fixture settings and the scene objects
 * that the callback builds.
 */
#include "tests/game_presentation/support/PresentedGame.h"

#include <string>

#include "game/characters/CharacterConfig.h"
#include "game/defence/enemies/EnemyConfig.h"
#include "game/defence/player/PlayerBaseConfig.h"
#include "game/ids/CharacterIds.h"
#include "game/ids/InjectionIds.h"
#include "game/turrets/TurretConfig.h"
#include "game_presentation/characters/CharacterTemplates.h"
#include "game_presentation/defence/DefenceTemplates.h"
#include "game_presentation/defence/PlayerBaseTurretPresenter.h"
#include "platform/engine/Engine.h"

namespace Halvex::Cragwight::Testing {

namespace {

// The same pointer goes into the settings and back to the caller, so whatever is later put in the
// asset is visible through the slots too. Settings are taken by reference because the push must
// reach the constructor's own copy.
template <class TAsset>
std::shared_ptr<TAsset> MakeSlot(const std::string& id, GameFixtureSettings& settings) {
    auto asset = std::make_shared<TAsset>();
    asset->Id = id;
    settings.extraReactiveAssets.push_back(asset);
    return asset;
}

}  // namespace

PresentedGame::PresentedGame(GameFixtureSettings settings) {
    using Buildings::Presentation::PlayerBaseTurretPresenter;
    slots.bulletOrigins = MakeSlot<Turrets::AllTurretBulletOrigins>(InjectionIds::AllTurretBulletOrigins, settings);
    slots.turrets = MakeSlot<Turrets::TurretCollectionControllerReactiveAsset>("", settings);
    slots.baseTarget = MakeSlot<Attacks::AttackTargetReactiveAsset>(InjectionIds::PlayerBaseAttackTarget, settings);
    slots.baseMuzzleLeft =
        MakeSlot<ReactiveAssets::TransformReactiveAsset>(PlayerBaseTurretPresenter::LeftOriginAssetId, settings);
    slots.baseMuzzleRight =
        MakeSlot<ReactiveAssets::TransformReactiveAsset>(PlayerBaseTurretPresenter::RightOriginAssetId, settings);
    // Replaces whatever projectile mode the caller passed in.
    settings.projectiles = ProjectileFlights::Presenters;
    auto earlier = std::move(settings.bindPresenters);
    // The callback reads slots and sets defence through this, so the object must still be at the
    // same address when it runs. The caller's own callback is captured by value, since the field
    // it came from is being overwritten here.
    settings.bindPresenters = [this, earlier](GameFixture& fixture) {
        Bootstrapping::BootstrappingContainer& c = fixture.Container();
        c.Bind<ModelPresenterTemplate<Characters::IMinerCharacter>>(Characters::Presentation::MakeMinerTemplate(),
                                                                    CharacterIds::Miner);
        c.Bind<ModelPresenterTemplate<Characters::ICollectorCharacter>>(
            Characters::Presentation::MakeCollectorTemplate(), CharacterIds::Collector);
        const std::string baseAttack = c.Get<Player::PlayerBaseConfig>()->AttackConfig.Id;
        c.Bind<ModelPresenterTemplate<Attacks::IAttackProjectile>>(
            Attacks::Presentation::MakeProjectileTemplate(baseAttack,
                                                          Attacks::Presentation::ProjectileStyleOf(baseAttack)),
            baseAttack);
        // Each turret config gives two bindings under different keys: the projectile under its
        // attack id, the turret itself under its turret id.
        for (const auto& [id, config] : c.GetAllWithId<std::string, Turrets::TurretConfig>()) {
            const std::string& attack = config->AttackConfig.Id;
            c.Bind<ModelPresenterTemplate<Attacks::IAttackProjectile>>(
                Attacks::Presentation::MakeProjectileTemplate(attack, Attacks::Presentation::ProjectileStyleOf(attack)),
                attack);
            c.Bind<ModelPresenterTemplate<Turrets::ITurret>>(
                Turrets::Presentation::MakeTurretTemplate(id, slots.bulletOrigins,
                                                          Turrets::Presentation::TurretStyleOf(id)),
                id);
        }
        for (const auto& [id, config] : c.GetAllWithId<std::string, Enemies::EnemyConfig>()) {
            c.Bind<ModelPresenterTemplate<Enemies::IEnemy>>(
                Attacks::Presentation::MakeEnemyTemplate(id, Attacks::Presentation::EnemyStyleOf(id)), id);
        }
        // Built inactive, as a scene is, so every presenter wakes wired.
        defence = &fixture.Engine().CreateGameObject("Defence");
        defence->SetActive(false);
        Buildings::Presentation::AddPlayerBase(*defence,
                                               {slots.baseTarget, slots.baseMuzzleLeft, slots.baseMuzzleRight});
        // Slot indices run from 0 to 5, and all slots share one turret collection asset.
        for (int index = 0; index < TurretSlots; ++index)
            Turrets::Presentation::AddTurretSlot(*defence, index, slots.turrets);
        defence->SetActive(true);
        // The caller's callback runs last, so it finds the templates bound and the defence active.
        // An empty one is skipped.
        if (earlier) earlier(fixture);
    };
    game = std::make_unique<GameFixture>(std::move(settings));
}

}  // namespace Halvex::Cragwight::Testing

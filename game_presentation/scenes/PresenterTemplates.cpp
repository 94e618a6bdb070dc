/*
 * Adds slots holding ready-made presenter templates to a runner's list. Rocks, gems and characters
 * have fixed keys, while projectiles, turrets and enemies are found by walking the config slots
 * already in the list, so those configs must be there before this runs. Template slots reuse the
 * Ids of attacks, turrets and enemies, which is how a template is matched to its config.
 */
#include <memory>
#include <string>
#include <vector>

#include "game/defence/enemies/EnemyConfigReactiveAsset.h"
#include "game/defence/player/PlayerBaseConfigReactiveAsset.h"
#include "game/ids/CharacterIds.h"
#include "game/ids/InjectionIds.h"
#include "game/mine/CollectibleGemFactory.h"
#include "game/mine/RockFactory.h"
#include "game/turrets/TurretConfigReactiveAsset.h"
#include "game_presentation/characters/CharacterTemplates.h"
#include "game_presentation/characters/HealthBarView.h"
#include "game_presentation/defence/DefenceTemplates.h"
#include "game_presentation/mine/MineTemplates.h"
#include "game_presentation/reactive_assets/AttackReactiveAssets.h"
#include "game_presentation/reactive_assets/CharacterReactiveAssets.h"
#include "game_presentation/reactive_assets/MineReactiveAssets.h"
#include "game_presentation/reactive_assets/TurretReactiveAssets.h"
#include "game_presentation/scenes/GameScenes.h"

// The presenter templates the model factories instantiate: each is the
// default value of a slot in the runner's list, so every run's container
// binds it under its model's key before the start-up begins.
namespace Halvex::Cragwight::Scenes {

namespace {

// Adds the slot with the template as its value, unless the list has one of
// that type and Id already.
template <class TAsset, class TTemplate>
void AddTemplateSlot(Halvex::Bootstrapping::BootstrapRunner& runner, const std::string& id,
                     std::shared_ptr<TTemplate> presenterTemplate) {
    // The first slot of a type and Id wins, so a template supplied earlier is kept, and two
    // turrets with the same attack Id share one projectile slot. The caller has already built the
    // template by now; it is simply dropped.
    if (runner.GetReactiveAsset<TAsset>(id)) return;
    auto slot = std::make_shared<TAsset>();
    slot->Id = id;
    slot->DefaultValue = std::move(presenterTemplate);
    slot->UseDefaultValue = true;
    // Comes after the default and its flag are set, so that the reset works from the new template.
    slot->ResetValue();
    runner.ReactiveAssets().push_back(slot);
}

// The Ids of the runner's slots of one type, in list order.
template <class TAsset>
std::vector<std::shared_ptr<TAsset>> SlotsOf(const Halvex::Bootstrapping::BootstrapRunner& runner) {
    // Returns the slots themselves, in a vector of their own. The callers add template slots to
    // the runner's list inside their loops, and appending to that list while iterating over it
    // directly could invalidate the iteration.
    std::vector<std::shared_ptr<TAsset>> found;
    for (const auto& asset : runner.ReactiveAssets())
        if (auto typed = std::dynamic_pointer_cast<TAsset>(asset)) found.push_back(typed);
    return found;
}

}  // namespace

void AddPresenterTemplates(const GameScenesContext& context) {
    Halvex::Bootstrapping::BootstrapRunner& runner = *context.Runner();

    Mine::Presentation::RockTemplateSettings rock;
    rock.mineController = context.Slot<Mine::MineControllerReactiveAsset>("");
    rock.rockMineMarkerController = context.Slot<Mine::RockMineMarkerControllerReactiveAsset>("");
    rock.isScrollingCamera = context.Slot<ReactiveAssets::BoolReactiveAsset>(GameSlotIds::IsScrollingCamera);
    // Passed as a callback so the rock template can have a health bar put on the root it hands
    // over; the returned pointer refers to the component AddHealthBar made.
    rock.addHealthBar = [](Platform::Engine::GameObject& root) {
        return &Characters::Presentation::AddHealthBar(root, {.offset = {0, 0.42f}, .size = {0.8f, 0.1f}});
    };
    // The key is the factory's own constant, so slot and lookup cannot drift apart.
    AddTemplateSlot<Mine::Presentation::RockPresenterReactiveAsset>(runner, Mine::RockFactory::PresenterTemplateKey,
                                                                    Mine::Presentation::MakeRockTemplate(rock));
    AddTemplateSlot<Mine::Presentation::CollectibleGemPresenterReactiveAsset>(
        runner, Mine::CollectibleGemFactory::PresenterTemplateKey, Mine::Presentation::MakeCollectibleGemTemplate());

    AddTemplateSlot<Characters::Presentation::MinerCharacterPresenterReactiveAsset>(
        runner, CharacterIds::Miner, Characters::Presentation::MakeMinerTemplate());
    AddTemplateSlot<Characters::Presentation::CollectorCharacterPresenterReactiveAsset>(
        runner, CharacterIds::Collector, Characters::Presentation::MakeCollectorTemplate());

    // One attack Id selects the style, builds the template and names the slot. Repeated Ids are
    // harmless, as AddTemplateSlot skips those already present.
    auto projectile = [&runner](const std::string& attackId) {
        AddTemplateSlot<Attacks::AttackProjectilePresenterReactiveAsset>(
            runner, attackId,
            Attacks::Presentation::MakeProjectileTemplate(attackId,
                                                          Attacks::Presentation::ProjectileStyleOf(attackId)));
    };
    // A base config without a default value has no attack Id to read, so it is passed over.
    for (const auto& base : SlotsOf<Player::PlayerBaseConfigReactiveAsset>(runner)) {
        if (base->HasDefaultValue() && base->DefaultValue) projectile(base->DefaultValue->AttackConfig.Id);
    }
    // One slot shared by every turret template, so the turrets work with the same set of bullet
    // origins.
    auto bulletOrigins = context.Slot<Turrets::AllTurretBulletOrigins>(InjectionIds::AllTurretBulletOrigins);
    for (const auto& turret : SlotsOf<Turrets::TurretConfigReactiveAsset>(runner)) {
        // Without a config value the turret gets neither a projectile nor a turret template. With
        // one it gets both, under different keys: the projectile under the attack's Id, the turret
        // under the config slot's Id.
        if (!turret->HasDefaultValue() || !turret->DefaultValue) continue;
        projectile(turret->DefaultValue->AttackConfig.Id);
        AddTemplateSlot<Turrets::Presentation::TurretPresenterReactiveAsset>(
            runner, turret->Id, Turrets::Presentation::MakeTurretTemplate(turret->Id, bulletOrigins));
    }
    // No check for a default value is needed here, since the slot's Id is the only thing read from
    // an enemy config.
    for (const auto& enemy : SlotsOf<Enemies::EnemyConfigReactiveAsset>(runner)) {
        AddTemplateSlot<Attacks::Presentation::EnemyPresenterReactiveAsset>(
            runner, enemy->Id,
            Attacks::Presentation::MakeEnemyTemplate(enemy->Id, Attacks::Presentation::EnemyStyleOf(enemy->Id)));
    }
}

}  // namespace Halvex::Cragwight::Scenes

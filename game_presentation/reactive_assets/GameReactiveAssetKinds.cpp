/*
 * Ties the game's slot classes to the kind names used in asset data, in one function that fills
 * the given registry. Each entry pairs a class with a string typed by hand; the compiler checks
 * the class but not the string, so a renamed class keeps its old kind until the string is changed
 * too.
 */
#include "game_presentation/reactive_assets/GameReactiveAssetKinds.h"

#include "game_presentation/reactive_assets/AdPlacementReactiveAssets.h"
#include "game_presentation/reactive_assets/AttackReactiveAssets.h"
#include "game_presentation/reactive_assets/BuildingReactiveAssets.h"
#include "game_presentation/reactive_assets/CharacterReactiveAssets.h"
#include "game_presentation/reactive_assets/DayTimeReactiveAssets.h"
#include "game_presentation/reactive_assets/IncomeGeneratorReactiveAssets.h"
#include "game_presentation/reactive_assets/LevelReactiveAssets.h"
#include "game_presentation/reactive_assets/MineReactiveAssets.h"
#include "game_presentation/reactive_assets/TurretReactiveAssets.h"

namespace Halvex::Cragwight {

void RegisterGameReactiveAssetKinds(Platform::Assets::KindRegistry& kinds) {
    // The one kind here without the ReactiveAsset suffix; the string follows the class name
    // exactly.
    kinds.Register<Turrets::AllTurretBulletOrigins>("AllTurretBulletOrigins");
    kinds.Register<Turrets::TurretCollectionControllerReactiveAsset>("TurretCollectionControllerReactiveAsset");
    // The presenter kinds hold a ModelPresenterTemplate for their model, unlike the controller
    // kinds, which hold the controller's interface.
    kinds.Register<Turrets::Presentation::TurretPresenterReactiveAsset>("TurretPresenterReactiveAsset");
    kinds.Register<Levels::LevelControllerReactiveAsset>("LevelControllerReactiveAsset");
    kinds.Register<IncomeGenerators::IncomeGeneratorReactiveAsset>("IncomeGeneratorReactiveAsset");
    kinds.Register<DayTime::DayTimeControllerReactiveAsset>("DayTimeControllerReactiveAsset");
    kinds.Register<Mine::CrystalBeetleControllerReactiveAsset>("CrystalBeetleControllerReactiveAsset");
    // A config slot, but declared beside the mine's other slots and not with its config, so it is
    // registered here.
    kinds.Register<Mine::MineConfigReactiveAsset>("MineConfigReactiveAsset");
    kinds.Register<Mine::MineControllerReactiveAsset>("MineControllerReactiveAsset");
    kinds.Register<Mine::RockMineMarkerControllerReactiveAsset>("RockMineMarkerControllerReactiveAsset");
    kinds.Register<Mine::Presentation::CollectibleGemPresenterReactiveAsset>("CollectibleGemPresenterReactiveAsset");
    kinds.Register<Mine::Presentation::RockPresenterReactiveAsset>("RockPresenterReactiveAsset");
    kinds.Register<Characters::CharacterSpawnerReactiveAsset>("CharacterSpawnerReactiveAsset");
    // Collector and miner need separate kinds because their templates are typed by different model
    // interfaces.
    kinds.Register<Characters::Presentation::CollectorCharacterPresenterReactiveAsset>(
        "CollectorCharacterPresenterReactiveAsset");
    kinds.Register<Characters::Presentation::MinerCharacterPresenterReactiveAsset>(
        "MinerCharacterPresenterReactiveAsset");
    kinds.Register<Buildings::BuildingCollectionControllerReactiveAsset>("BuildingCollectionControllerReactiveAsset");
    kinds.Register<Buildings::IdleCurrencyProducerReactiveAsset>("IdleCurrencyProducerReactiveAsset");
    // One kind can serve many assets: the class is registered once, however many attack or monster
    // ids have an asset of it.
    kinds.Register<Attacks::AttackTargetReactiveAsset>("AttackTargetReactiveAsset");
    kinds.Register<Attacks::AttackProjectilePresenterReactiveAsset>("AttackProjectilePresenterReactiveAsset");
    kinds.Register<Attacks::Presentation::EnemyPresenterReactiveAsset>("EnemyPresenterReactiveAsset");
    // Like the mine's config slot, this one is declared among the presentation slots and so
    // belongs in this list.
    kinds.Register<AdPlacements::IncomeBuffAdPlacementConfigReactiveAsset>("IncomeBuffAdPlacementConfigReactiveAsset");
    kinds.Register<AdPlacements::IncomeBuffAdPlacementReactiveAsset>("IncomeBuffAdPlacementReactiveAsset");
}

}  // namespace Halvex::Cragwight

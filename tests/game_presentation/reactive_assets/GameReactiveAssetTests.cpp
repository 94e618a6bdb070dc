/*
 * Checks that values pass both ways between reactive assets and the bootstrapping container, with
 * an id and a value type as the meeting point. One test builds a container over an empty slot and
 * then binds a service, expecting it in the asset; another gives two assets default values and
 * reads them back from the container. The last one loads an asset from JSON and reads its default
 * without any container. Tests that load JSON start from their own database with the kinds already
 * registered.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/bootstrapping/BootstrappingContainer.h"
#include "game/mine/configs/MineConfigKinds.h"
#include "game_presentation/reactive_assets/AttackReactiveAssets.h"
#include "game_presentation/reactive_assets/GameReactiveAssetKinds.h"
#include "game_presentation/reactive_assets/LevelReactiveAssets.h"
#include "game_presentation/reactive_assets/MineReactiveAssets.h"
#include "game_presentation/reactive_assets/TurretReactiveAssets.h"
#include "inventory/items/InventoryItemKinds.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/engine/GameObject.h"

namespace Halvex::Cragwight {
namespace {

using Halvex::Bootstrapping::BootstrappingContainer;

// Gives each caller a fresh database, so asset names such as "origins" cannot clash between tests.
// The kinds are registered before any JSON is loaded, because the text names its types through
// "kind".
Platform::Assets::AssetDatabase Database() {
    Platform::Assets::AssetDatabase assets;
    Halvex::Inventory::RegisterInventoryItemKinds(assets.Kinds());
    Mine::RegisterMineConfigKinds(assets.Kinds());
    RegisterGameReactiveAssetKinds(assets.Kinds());
    return assets;
}

// A service slot is written when the start-up binds a value of its type under
// its id, which is how scene components find the service.
TEST(GameReactiveAssets, AServiceSlotIsFilledByTheBindingOfItsIdAndType) {
    Platform::Assets::AssetDatabase assets = Database();
    assets.LoadFromString("origins", R"({"kind": "AllTurretBulletOrigins", "Id": "AllTurretBulletOrigins"})");
    auto origins = assets.Get<Turrets::AllTurretBulletOrigins>("origins");
    // The container receives the asset before anything is bound, so the slot still reads null on
    // the next line and the later Bind has to fill it.
    BootstrappingContainer container(std::vector<BootstrappingContainer::AssetPtr>{origins});
    EXPECT_EQ(origins->Value(), nullptr);

    auto bound = std::make_shared<Turrets::TurretBulletOrigins>();
    container.Bind<Turrets::TurretBulletOrigins>(bound, "AllTurretBulletOrigins");
    // Compares pointers: the slot must hold the very object that was bound, not an equal one.
    EXPECT_EQ(origins->Value(), bound);
}

// A turret and its shot share their id ("MachineGun"); their templates are
// values of different types, so both can be registered in one container.
TEST(GameReactiveAssets, TemplatesOfDifferentModelsMayShareAnId) {
    auto turret = std::make_shared<Turrets::Presentation::TurretPresenterReactiveAsset>();
    auto shot = std::make_shared<Attacks::AttackProjectilePresenterReactiveAsset>();
    turret->Id = shot->Id = "MachineGun";
    // The build callbacks are empty because only the template names are compared, and no object is
    // built here.
    turret->DefaultValue =
        std::make_shared<ModelPresenterTemplate<Turrets::ITurret>>("Turret", [](Platform::Engine::GameObject&) {});
    shot->DefaultValue = std::make_shared<ModelPresenterTemplate<Attacks::IAttackProjectile>>(
        "Shot", [](Platform::Engine::GameObject&) {});
    turret->UseDefaultValue = shot->UseDefaultValue = true;

    // Ids, defaults and flags are all set by now, since the container gets its assets in the
    // constructor.
    BootstrappingContainer container(std::vector<BootstrappingContainer::AssetPtr>{turret, shot});
    EXPECT_EQ(container.Get<ModelPresenterTemplate<Turrets::ITurret>>("MachineGun")->Name(), "Turret");
    EXPECT_EQ(container.Get<ModelPresenterTemplate<Attacks::IAttackProjectile>>("MachineGun")->Name(), "Shot");
}

TEST(GameReactiveAssets, AMineConfigSlotCarriesItsAuthoredValue) {
    Platform::Assets::AssetDatabase assets = Database();
    assets.LoadFromString("mine", R"({"kind": "MineConfigReactiveAsset", "Id": "", "UseDefaultValue": true,
        "DefaultValue": {"kind": "MineConfig", "Size": {"x": 7, "y": 10}, "PositionOffset": {"x": -3, "y": -2}}})");
    auto mine = assets.Get<Mine::MineConfigReactiveAsset>("mine")->Value();
    // Stops the test here on null, as the checks below dereference the value.
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->Size, (Mine::Cell{7, 10}));
    EXPECT_EQ(mine->PositionOffset, (Mine::Cell{-3, -2}));
}

}  // namespace
}  // namespace Halvex::Cragwight

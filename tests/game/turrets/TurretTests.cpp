/*
 * Tests the turret collection from buying to shooting: slot positions, build checks and payment,
 * the pop-up's selection, targeting, and the pooling that follows a level reset. The fixture loads
 * two turret configs from JSON, binds them by id in the level harness's container, and puts a
 * recording projectile factory in front of the real one, so each shot's start and source can be
 * checked. Combat tests queue the monsters' random floats, start the night and then tick the
 * container's tickables by hand. The queue has to be filled before the night starts, because
 * spawning draws from it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ticks/CompositeTickable.h"
#include "game/defence/attacks/AttackProjectileFactory.h"
#include "game/turrets/TurretCollectionController.h"
#include "game/turrets/TurretConfigReactiveAsset.h"
#include "game/turrets/TurretKinds.h"
#include "platform/assets/AssetDatabase.h"
#include "tests/game/fixture/RecordingSceneLoader.h"
#include "tests/game/levels/LevelTestHarness.h"

namespace Halvex::Cragwight::Turrets {
namespace {

using Platform::Engine::Vector2;
using ProjectileFactory = Attacks::AttackController::ProjectileFactory;

// The tests lean on these numbers: the MachineGun costs 30 currency-1 and fires every 0.25 s,
// while the Sniper also needs 5 currency-2, so it can fail on the second currency alone. Both
// ranges are 40, which covers every monster placed below.
constexpr const char* Configs = R"([
    {"kind": "TurretConfigReactiveAsset", "name": "MachineGun", "Id": "MachineGun", "UseDefaultValue": true,
     "DefaultValue": {"kind": "TurretConfig", "Id": "MachineGun", "DisplayName": "Machine gun",
        "Cost": {"intItems": [{"Id": "currency-1", "Amount": 30}]},
        "AttackConfig": {"Id": "MachineGun", "Damage": 2, "Range": 40, "AttacksPerSecond": 4,
                         "ProjectileSpeed": 20, "PierceAmount": 0}}},
    {"kind": "TurretConfigReactiveAsset", "name": "Sniper", "Id": "Sniper", "UseDefaultValue": true,
     "DefaultValue": {"kind": "TurretConfig", "Id": "Sniper",
        "Cost": {"intItems": [{"Id": "currency-1", "Amount": 40}, {"Id": "currency-2", "Amount": 5}]},
        "AttackConfig": {"Id": "Sniper", "Damage": 12, "Range": 40, "AttacksPerSecond": 0.5,
                         "ProjectileSpeed": 35, "PierceAmount": 1}}}
])";

// The projectile factory the turrets find in the container, recording every
// shot before the real factory makes it.
class RecordingProjectiles final : public ProjectileFactory {
public:
    // The source by address: holding it would tie the turret to its own
    // projectile factory.
    struct Shot {
        Vector2 from;
        // Used only to compare with a turret's address, never dereferenced.
        const Attacks::IAttackSource* source;
    };
    using ProjectileFactory::Create;
    // Forwards to the overload with a handle and lets its own handle go on return. As recording
    // happens only in that other overload, a shot is counted once whichever one the turret calls.
    Attacks::AttackProjectilePtr Create(Vector2 position, Vector2 velocity,
                                        std::shared_ptr<Attacks::IAttackSource> source) override {
        Platform::Reactive::DisposablePtr handle;
        return Create(position, velocity, std::move(source), handle);
    }
    Attacks::AttackProjectilePtr Create(Vector2 position, Vector2 velocity,
                                        std::shared_ptr<Attacks::IAttackSource> source,
                                        Platform::Reactive::DisposablePtr& handle) override {
        // Must come before the call below, which moves the source away and leaves this pointer
        // empty.
        shots.push_back({position, source.get()});
        return inner->Create(position, velocity, std::move(source), handle);
    }
    // Has to be set before the first shot, since Create calls it without a null check.
    std::shared_ptr<Attacks::AttackProjectileFactory> inner;
    std::vector<Shot> shots;
};

class TurretTest : public ::testing::Test {
protected:
    // The order matters: kinds are registered before the JSON that names them is parsed, and
    // configs, projectile factory and turret factory are bound before the controller is built. The
    // controller collects its configs from the container at that point, so one bound later would
    // not be in its list.
    TurretTest() {
        RegisterTurretKinds(database.Kinds());
        database.LoadFromString("turrets", Configs);
        for (const auto& asset : database.All<TurretConfigReactiveAsset>()) {
            levels.container.Bind<TurretConfig>(asset->Value(), asset->Id);
        }
        // The real factory is bound under its own type and the recorder under the interface, so a
        // lookup of the interface yields the recorder while both stay in the container.
        projectiles->inner = levels.container.Bind<Attacks::AttackProjectileFactory>(
            std::make_shared<Attacks::AttackProjectileFactory>());
        levels.container.Bind<ProjectileFactory>(projectiles);
        factory = std::make_shared<TurretFactory>(levels.attackTargets, origins);
        levels.container.Bind<ITurretFactory>(factory);
        // Enough currency-1 for several turrets, but currency-2 for exactly one Sniper.
        inventory->Add<std::int32_t>("currency-1", 200, std::nullopt);
        inventory->Add<std::int32_t>("currency-2", 5, std::nullopt);
        controller =
            std::make_shared<TurretCollectionController>(levels.container.GetAllWithId<std::string, TurretConfig>(),
                                                         inventory, factory, popUp, levels.level, origins);
        levels.Initialize();
        controller->Initialize();
    }

    int Gold() { return inventory->GetStackableItemAmount<std::int32_t>("currency-1")->Value(); }
    // Ticks the container's tickables directly with the given time; no engine frame is stepped.
    void TickAll(float seconds) { levels.container.Get<Ticks::CompositeTickable>()->Tick(seconds); }

    Levels::Testing::LevelTestHarness levels;
    Platform::Assets::AssetDatabase database;
    std::shared_ptr<RecordingProjectiles> projectiles = std::make_shared<RecordingProjectiles>();
    std::shared_ptr<TurretBulletOrigins> origins = std::make_shared<TurretBulletOrigins>();
    std::shared_ptr<TurretFactory> factory;
    std::shared_ptr<Cragwight::Testing::RecordingSceneLoader> popUp =
        std::make_shared<Cragwight::Testing::RecordingSceneLoader>();
    std::shared_ptr<Halvex::Inventory::InventoryItemCollection> inventory =
        std::make_shared<Halvex::Inventory::InventoryItemCollection>();
    std::shared_ptr<TurretCollectionController> controller;
};

// Even slots stand at x 6 and odd ones at x -6, and the height is 6 + 4 * (index / 2) in whole
// numbers. Slot 99 is thus in row 49, at 6 + 196 = 202.
TEST_F(TurretTest, SlotsAlternateBetweenTheWallsTwoARowFourApart) {
    struct Case {
        int index;
        Vector2 position;
    };
    for (Case c : {Case{0, {6, 6}}, Case{1, {-6, 6}}, Case{2, {6, 10}}, Case{99, {-6, 202}}}) {
        EXPECT_EQ(controller->GetPosition(c.index), c.position) << c.index;
    }
    // One muzzle origin per slot, for indices 0 to 99.
    EXPECT_EQ(origins->Origins.Count(), 100u);
}

TEST_F(TurretTest, BuildChecksTheSlotFirstChargesOnceAndAShortfallKeepsThePopUpOpen) {
    // The nearest indices outside the valid range on either side; all three entry points must
    // reject them.
    for (int index : {-1, 100}) {
        EXPECT_THROW(controller->Build("MachineGun", index), Platform::Runtime::ArgumentOutOfRangeException);
        EXPECT_THROW(controller->Get(index), Platform::Runtime::ArgumentOutOfRangeException);
        EXPECT_THROW(controller->OpenTurretPopUp(index), Platform::Runtime::ArgumentOutOfRangeException);
    }
    // Opened first so that the closing after a successful build can be seen.
    controller->OpenTurretPopUp(4);
    controller->Build("MachineGun", 4);
    EXPECT_FALSE(popUp->isOpen);
    // The slot is taken now, so the second build must throw before any payment. The balance check
    // after it expects a single charge: 200 - 30 = 170.
    try {
        controller->Build("MachineGun", 4);
        ADD_FAILURE();
    } catch (const Platform::Runtime::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Turret already exists at this index");
    }
    EXPECT_EQ(Gold(), 170);

    // Leaves 170 currency-1, which covers the Sniper's 40, but none of the 5 currency-2. The
    // unchanged 170 below shows that a shortfall in one currency takes nothing from the other.
    inventory->Remove<std::int32_t>("currency-2", 5, std::nullopt);
    controller->OpenTurretPopUp(5);
    controller->Build("Sniper", 5);
    EXPECT_EQ(controller->Get(5)->Value(), nullptr);
    EXPECT_EQ(Gold(), 170);
    EXPECT_TRUE(popUp->isOpen);
    // An unknown id throws, unlike a shortfall, which returns quietly with the slot still empty.
    EXPECT_THROW(controller->Build("Cannon", 6), Platform::Runtime::KeyNotFoundException);
}

TEST_F(TurretTest, OpeningThePopUpChoosesTheSlotAndClearsTheChoice) {
    ASSERT_EQ(controller->AvailableConfigs().size(), 2u);
    // Chosen before the pop-up opens, so that the null check after opening proves a reset and not
    // just an untouched start value.
    controller->SelectConfig(controller->AvailableConfigs()[1]);
    controller->OpenTurretPopUp(7);
    EXPECT_EQ(controller->SelectedIndex(), 7);
    EXPECT_EQ(controller->SelectedConfig()->Value(), nullptr);
    controller->SelectConfig(controller->AvailableConfigs()[1]);
    EXPECT_EQ(controller->SelectedConfig()->Value()->Id, "Sniper");
    // Null is a valid argument and means no choice.
    controller->SelectConfig(nullptr);
    EXPECT_EQ(controller->SelectedConfig()->Value(), nullptr);
}

TEST_F(TurretTest, ATurretShootsTheNearestLiveMonsterAndNeverThePlayer) {
    levels.attackTargets->Add(levels.base);       // a player-type target right beside the turret
    controller->Build("MachineGun", 0);           // at (6, 6)
    levels.random->QueueFloats({30, 6, 20, -6});  // monsters at (6, 30) and (-6, 20)
    // Spawning draws the queued floats in pairs, height before x, which is the reverse of the
    // order in a Vector2.
    levels.dayTime->DebugStartNight();
    auto turret = controller->Get(0)->Value();
    // One attack interval of the MachineGun at 4 attacks a second, hence exactly one shot below.
    TickAll(0.25f);
    ASSERT_NE(turret->AttackController()->Target(), nullptr);
    // 16.97 away against 24; the monsters have fallen since.
    EXPECT_EQ(turret->AttackController()->Target()->Position().x, -6.0f);
    ASSERT_EQ(projectiles->shots.size(), 1u);
    EXPECT_EQ(projectiles->shots[0].source, turret.get());
    EXPECT_EQ(projectiles->shots[0].from, (Vector2{6, 6}));  // no muzzle yet: the slot's position
}

TEST_F(TurretTest, ALevelResetEmptiesEverySlotAndATurretBuiltAgainFiresFromItsNewSlot) {
    controller->Build("MachineGun", 0);
    controller->Build("Sniper", 1);
    // Kept as a bare address to recognise the same object when it comes back from the pool;
    // holding a shared pointer would add an owner of its own.
    const ITurret* first = controller->Get(0)->Value().get();
    levels.level->DebugLevelReset();
    // Walks every slot, not just the two that were built on, so a turret left anywhere would show.
    for (int index = 0; index < ITurretCollectionController::SlotCount; ++index) {
        EXPECT_EQ(controller->Get(index)->Value(), nullptr) << index;
    }
    // Turrets are pooled by config id, so each of the two kinds has one waiting.
    EXPECT_EQ(factory->PooledCount("MachineGun"), 1u);
    EXPECT_EQ(factory->PooledCount("Sniper"), 1u);

    // The presenter of slot 3 has published its muzzle.
    Platform::Engine::GameObject& muzzle = levels.engine.CreateGameObject("Muzzle");
    auto& transform = muzzle.AddComponent<Platform::Engine::Transform>();
    transform.SetPosition({-5.5f, 10.5f, 0});
    // Placed half a unit off the slot's own position in both x and y, so the shot's start tells
    // which of the two the turret used. It is published before the build and the night, in time
    // for the first shot.
    origins->Get(3)->SetValue(Platform::Engine::Handle<Platform::Engine::Transform>(transform));

    controller->Build("MachineGun", 3);
    // Built first in slot 0 and now in slot 3, so the checks below would catch an index or
    // position left over from its earlier use.
    auto turret = controller->Get(3)->Value();
    EXPECT_EQ(turret.get(), first);  // from the pool
    EXPECT_EQ(turret->PositionIndex(), 3);
    // Slot 3 is odd and in row 1, so x is -6 and y is 6 + 4 = 10.
    EXPECT_EQ(turret->Position(), (Vector2{-6, 10}));

    // Puts a monster at (-6, 24), straight above slot 3 and 14 away, well within the range of 40.
    levels.random->QueueFloats({24, -6});
    levels.dayTime->DebugStartNight();
    TickAll(0.25f);
    ASSERT_EQ(projectiles->shots.size(), 1u);
    EXPECT_EQ(projectiles->shots[0].from, (Vector2{-5.5f, 10.5f}));
    EXPECT_EQ(projectiles->shots[0].source, turret.get());
}

// After the reset the turret sits in the pool and must neither aim nor fire, even with a monster
// in reach of its former slot.
TEST_F(TurretTest, APooledTurretDoesNothing) {
    controller->Build("MachineGun", 0);
    levels.level->DebugLevelReset();
    // A monster at (6, 16), only 10 above the emptied slot 0, so a turret still active there would
    // have a target.
    levels.random->QueueFloats({16, 6});
    levels.dayTime->DebugStartNight();
    // Four attack intervals of the MachineGun, long enough for a turret that was still ticking to
    // have fired.
    TickAll(1.0f);
    EXPECT_TRUE(projectiles->shots.empty());
}

}  // namespace
}  // namespace Halvex::Cragwight::Turrets

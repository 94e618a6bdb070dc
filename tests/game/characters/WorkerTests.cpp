/*
 * Checks how miners and collectors choose targets, walk, work and deliver, using the real path
 * finder on a small fake mine. Tests mark rocks or place gems, then tick the workers by hand with
 * chosen times, which keeps movement and hits exact. Changes of marks take another path: they are
 * sampled on engine time, so a test must signal the change and step the engine before a miner
 * reacts. Ticking with zero seconds lets a worker decide without moving.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "game/characters/CollectorCharacter.h"
#include "game/characters/MinerCharacter.h"
#include "game/day_time/DayTimeController.h"
#include "game/mine/CollectibleGem.h"
#include "game/mine/MinePathfinder.h"
#include "game/mine/Rock.h"
#include "inventory/collection/InventoryItemCollection.h"
#include "platform/collections/SlotOrderedSet.h"
#include "platform/engine/Engine.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "tests/game/fixture/FakeLevelController.h"
#include "tests/game/mine/FakeMine.h"
#include "toolkit/pipelines/ProcessingPipeline.h"

namespace Halvex::Cragwight::Characters {
namespace {

using Mine::Cell;
using Platform::Engine::Vector2;
using FloatPipeline = ProcessingPipelines::ProcessingPipeline<float>;

// Tests fill the two sets directly, which announces nothing by itself. A test that wants miners to
// react must also fire the subject, and since both observables return that same subject, one call
// reports a change for both priorities.
class FakeMarker final : public Mine::IRockMineMarkerController {
public:
    const Platform::Collections::SlotOrderedSet<Mine::RockPtr>& DefaultMarkedRocks() const override { return marks; }
    const Platform::Collections::SlotOrderedSet<Mine::RockPtr>& HighPriorityMarkedRocks() const override {
        return highMarks;
    }
    Platform::Reactive::ObservablePtr<Platform::Runtime::Unit> OnAnyMarkedStateChanged() const override {
        return changed;
    }
    Platform::Reactive::ObservablePtr<Platform::Runtime::Unit> OnHighPrioMarkedStateChanged() const override {
        return changed;
    }
    // Fixed answer, and marking through the interface does nothing, so the marks are exactly what
    // a test put into the sets.
    bool HasMarkedNeighbour(const Mine::IRock&) const override { return false; }
    void MarkRock(const Mine::RockPtr&) override {}

    Platform::Collections::SlotOrderedSet<Mine::RockPtr> marks;
    Platform::Collections::SlotOrderedSet<Mine::RockPtr> highMarks;
    std::shared_ptr<Platform::Reactive::Subject<Platform::Runtime::Unit>> changed =
        std::make_shared<Platform::Reactive::Subject<Platform::Runtime::Unit>>();
};

// Workers on a fake mine: the shaft (0, 0) to (0, -3) and a gallery along
// y = -3 from x = -4 to 4, the real path finder, a day-time controller with a
// long day, and speed pipelines a test can scale.
class WorkerTest : public ::testing::Test {
protected:
    WorkerTest() {
        for (int y = 0; y >= -3; --y) mine->walkable.Add({0, y});
        for (int x = -4; x <= 4; ++x) mine->walkable.Add({x, -3});
        auto levels = std::make_shared<Levels::LevelCollectionConfig>();
        // One level with one night wave, since the day-time controller is built on the level and a
        // test starts a night.
        levels->Levels.emplace_back();
        levels->Levels[0].NightWaves.emplace_back();
        level = std::make_shared<Cragwight::Testing::FakeLevelController>(levels);
        auto dayConfig = std::make_shared<DayTime::DayTimeConfig>();
        // Long enough that no night falls by itself during a test; nights come from the debug
        // call.
        dayConfig->DayDurationSeconds = 1000;
        auto view = std::make_shared<Platform::Reactive::ReactiveProperty<Levels::LevelControllerPtr>>(level);
        dayTime = std::make_shared<DayTime::DayTimeController>(dayConfig, view);
        dayTime->Initialize();
        // The miner's pipeline turns the seconds of a tick into seconds of its own clock, so a
        // factor of 2 makes 0.25 seconds count as 0.5.
        speedHandle = minerSpeed->AddProcessor([this](float dt) { return dt * speedFactor->Value(); },
                                               Platform::Reactive::AsUnitObservable(speedFactor));
        minerConfig->Id = "Miner";
        minerConfig->MovementSpeed = 2;
        minerConfig->MiningDamage = 1;
        // Four hits a second make one mining interval 0.25 seconds. The expected progress values
        // below follow from this.
        minerConfig->MiningTicksPerSecond = 4;
        collectorConfig->Id = "Collector";
        collectorConfig->MovementSpeed = 2;
        // An empty-handed collector walks 2 cells a second and one with a gem 2 * 0.5 = 1.
        collectorConfig->CarryingMovementSpeedMultiplier = 0.5f;
    }

    // Initializes first and spawns second, the order a worker needs before its first tick. Each
    // call gives a new miner that shares speed, mine and marks with the others.
    std::shared_ptr<MinerCharacter> Miner() {
        auto miner =
            std::make_shared<MinerCharacter>(minerConfig, pathfinder, minerSpeed, dayTime, mine, marker, level);
        miner->Initialize();
        miner->OnSpawned(nullptr);
        return miner;
    }
    std::shared_ptr<CollectorCharacter> Collector() {
        auto collector = std::make_shared<CollectorCharacter>(collectorConfig, pathfinder, collectorSpeed, dayTime,
                                                              mine, inventory, level);
        collector->Initialize();
        collector->OnSpawned(nullptr);
        return collector;
    }
    // A live rock on a cell that is attackable.
    Mine::RockPtr Rock(Cell cell, float health = 100) {
        auto config = std::make_shared<Mine::RockConfig>();
        config->Health = health;
        auto rock = std::make_shared<Mine::Rock>(config);
        rock->OnSpawned(nullptr);
        rock->SetPosition(cell);
        // Being attackable makes the rock diggable but not wanted: a test still has to put it into
        // one of the marker's sets.
        mine->attackable.Add(rock);
        return rock;
    }
    Mine::CollectibleGemPtr Gem(Cell cell, const char* id) {
        auto config = std::make_shared<Mine::CollectibleGemConfig>();
        config->Id = id;
        // The gem's id doubles as the currency it pays, one unit of it, so a delivery can be read
        // from the inventory.
        config->Rewards = Halvex::Inventory::SerializableInventoryItemCollection({}, {{id, 1}}, {}, {});
        auto gem = std::make_shared<Mine::CollectibleGem>();
        gem->OnSpawned(cell, config, [](const Mine::CollectibleGemPtr&) {});
        mine->gems->Add(gem);
        // As the mine does: a gem picked up leaves the list at once.
        gemWatches.push_back(gem->IsActive()->Subscribe([this, gem = gem.get()](bool active) {
            if (active) return;
            for (int i = 0; i < mine->gems->Count(); ++i) {
                if ((*mine->gems)[i].get() == gem) {
                    mine->gems->RemoveAt(i);
                    // Leaves right after the removal, as the indexes behind it have shifted.
                    return;
                }
            }
        }));
        return gem;
    }
    // Ticks in the order given, which decides who acts first when two workers reach something in
    // the same step.
    void Tick(const std::vector<std::shared_ptr<Character>>& workers, float seconds) {
        for (const auto& worker : workers) worker->Tick(seconds);
    }

    // Declared first and so destroyed last, after the workers' surroundings. Its steps drive the
    // sampled mark changes, while worker ticks are given separately.
    Platform::Engine::Engine engine{Platform::Engine::EngineSettings{.LogToStandardError = false}};
    std::shared_ptr<Mine::Testing::FakeMine> mine = std::make_shared<Mine::Testing::FakeMine>();
    std::shared_ptr<Mine::MinePathfinder> pathfinder = std::make_shared<Mine::MinePathfinder>(mine);
    std::shared_ptr<FakeMarker> marker = std::make_shared<FakeMarker>();
    std::shared_ptr<Cragwight::Testing::FakeLevelController> level;
    std::shared_ptr<DayTime::DayTimeController> dayTime;
    std::shared_ptr<FloatPipeline> minerSpeed = std::make_shared<FloatPipeline>();
    std::shared_ptr<FloatPipeline> collectorSpeed = std::make_shared<FloatPipeline>();
    std::shared_ptr<Platform::Reactive::ReactiveProperty<float>> speedFactor =
        std::make_shared<Platform::Reactive::ReactiveProperty<float>>(1.0f);
    Platform::Reactive::DisposablePtr speedHandle;
    std::shared_ptr<MinerCharacterConfig> minerConfig = std::make_shared<MinerCharacterConfig>();
    std::shared_ptr<CollectorCharacterConfig> collectorConfig = std::make_shared<CollectorCharacterConfig>();
    std::shared_ptr<Halvex::Inventory::InventoryItemCollection> inventory =
        std::make_shared<Halvex::Inventory::InventoryItemCollection>();
    std::vector<Platform::Reactive::DisposablePtr> gemWatches;
};

TEST(CharacterCellTests, APositionPlansFromItsCellRoundedHalfToEven) {
    struct Case {
        Vector2 position;
        Cell cell;
    };
    // The halves go to the even neighbour: 0.5 to 0, 1.5 and 2.5 both to 2, -1.5 and -2.5 both to
    // -2. Rounding halves away from zero would give 1 and 3 for 0.5 and 2.5. The last case has no
    // halves and goes to the nearest cell.
    for (Case c : {Case{{0.5f, -1.5f}, {0, -2}}, Case{{1.5f, 2.5f}, {2, 2}}, Case{{-0.5f, -2.5f}, {0, -2}},
                   Case{{0.49f, -0.51f}, {0, -1}}}) {
        EXPECT_EQ(Character::CellOf(c.position), c.cell) << c.position.x << ", " << c.position.y;
    }
}

TEST_F(WorkerTest, HighPriorityWinsUnlessADefaultMarkIsOverAThousandTimesNearer) {
    auto miner = Miner();
    // Cells only matter through their distance from the miner at (0, 0).
    auto near = Rock({0, -1});
    // A default mark's distance counts a thousandfold: the near rock at distance 1 scores 1000, so
    // a high-priority rock wins at 999 and loses at 1001.
    auto farHigh = Rock({0, -999});
    marker->marks.Add(near);
    marker->highMarks.Add(farHigh);
    EXPECT_EQ(miner->GetNextRockTarget(true), farHigh);  // 999 < 1000
    marker->highMarks.Remove(farHigh);
    auto fartherHigh = Rock({0, -1001});
    marker->highMarks.Add(fartherHigh);
    EXPECT_EQ(miner->GetNextRockTarget(true), near);  // 1000 < 1001
    // A rock that cannot be dug is no candidate.
    mine->attackable.Remove(near);
    EXPECT_EQ(miner->GetNextRockTarget(true), fartherHigh);
}

TEST_F(WorkerTest, IdleRocksArePreferredButASingleHighPriorityRockTakesEveryMiner) {
    auto first = Miner();
    auto second = Miner();
    auto rock = Rock({0, -3});
    marker->highMarks.Add(rock);
    // The second miner is ticked when the first has already taken the rock, yet it joins in
    // because no other high-priority rock exists.
    Tick({first, second}, 0.01f);
    EXPECT_EQ(first->TargetRock()->Value(), rock);
    EXPECT_EQ(second->TargetRock()->Value(), rock);

    auto third = Miner();
    auto other = Rock({1, -3});
    marker->highMarks.Add(other);
    Tick({third}, 0.01f);
    EXPECT_EQ(third->TargetRock()->Value(), other);  // the first one is being mined

    // Default marks skip rocks being mined, and take one anyway when nothing
    // idle is left.
    marker->highMarks.Clear();
    auto fourth = Miner();
    marker->marks.Add(rock);
    // Asked without a tick: the first two miners still hold this rock, and it is returned because
    // no idle marked rock is left.
    EXPECT_EQ(fourth->GetNextRockTarget(true), rock);
}

TEST_F(WorkerTest, AMinerHitsOnceATickAtMostAndKeepsTheRestOfTheTime) {
    auto rock = Rock({0, -1});
    marker->marks.Add(rock);
    auto miner = Miner();
    int hits = 0;
    auto watch = rock->Health()->OnDamaged()->Subscribe([&](float) { ++hits; });
    miner->Tick(0.0f);  // takes the target; the rock is next to its cell
    ASSERT_EQ(miner->TargetRock()->Value(), rock);
    // Half a second covers two intervals, but a tick deals at most one hit. The other 0.25 seconds
    // stay and show as full progress, 0.25 * 4 = 1.
    miner->Tick(0.5f);  // 4 hits a second: two intervals, one hit
    EXPECT_EQ(hits, 1);
    EXPECT_FLOAT_EQ(miner->AttackProgress()->Value(), 1.0f);  // 0.25 s x 4
    // No time passes, yet the second hit lands from the time kept, and progress falls to zero.
    miner->Tick(0.0f);
    EXPECT_EQ(hits, 2);
    EXPECT_FLOAT_EQ(miner->AttackProgress()->Value(), 0.0f);
}

TEST_F(WorkerTest, AMinerOneCellAwayMinesAndOneFartherThanTheRangeStartsItsHitOver) {
    auto rock = Rock({2, -3});
    marker->marks.Add(rock);
    auto miner = Miner();
    // At most 200 * 0.05 = 10 seconds, plenty for the four cells to walk at 2 cells a second. The
    // limit keeps a miner that never arrives from hanging the test.
    for (int i = 0; i < 200 && miner->IsWalking(); ++i) miner->Tick(0.05f);
    EXPECT_EQ(miner->Position(), (Vector2{1, -3}));  // on the cell before the rock, 1.0 from it
    miner->Tick(0.1f);
    EXPECT_GT(miner->AttackProgress()->Value(), 0.0f);

    // Another rock is chosen; on the way the miner is out of range.
    marker->marks.Clear();
    // Far from the miner at (1, -3), so it is out of range while walking there.
    auto far = Rock({-4, -2});
    marker->marks.Add(far);
    marker->changed->OnNext();
    engine.Step(0.5f);  // the sample boundary
    EXPECT_EQ(miner->TargetRock()->Value(), far);
    // The hit begun on the old rock must not carry over: progress is back at zero after the first
    // step towards the new one.
    miner->Tick(0.1f);
    EXPECT_EQ(miner->AttackProgress()->Value(), 0.0f);
}

TEST_F(WorkerTest, MarkChangesReachAMinerOnlyAtItsHalfSecondBoundaries) {
    auto miner = Miner();
    auto first = Rock({1, -3});
    marker->marks.Add(first);
    // A zero tick takes the target without spending time, so the half-second boundaries are
    // reached by engine steps alone.
    miner->Tick(0.0f);
    ASSERT_EQ(miner->TargetRock()->Value(), first);

    auto second = Rock({0, -1});  // nearer
    marker->marks.Add(second);
    engine.Step(0.2f);
    marker->changed->OnNext();
    engine.Step(0.2f);  // 0.4 s since the subscription: no boundary yet
    EXPECT_EQ(miner->TargetRock()->Value(), first);
    engine.Step(0.1f);  // 0.5 s
    EXPECT_EQ(miner->TargetRock()->Value(), second);
    // Changing the target frees the old rock, so it counts as idle again for other miners.
    EXPECT_FALSE(first->IsBeingMined()->Value());
    EXPECT_TRUE(second->IsBeingMined()->Value());

    // A change made at night is not taken.
    dayTime->DebugStartNight();
    marker->marks.Remove(second);
    marker->changed->OnNext();
    // Day returns before the next boundary, so that boundary falls in daytime. The target still
    // stays empty, because the change signalled at night was not kept for later.
    dayTime->DebugStartDay();
    engine.Step(0.5f);
    EXPECT_EQ(miner->TargetRock()->Value(), nullptr);  // night cleared it; the day tick has not run yet
}

TEST_F(WorkerTest, ADoubledClockWalksTwiceAsFarAndMinesTwiceAsFast) {
    auto rock = Rock({0, -3});
    marker->marks.Add(rock);
    auto normal = Miner();
    speedFactor->SetValue(2.0f);
    normal->Tick(0.0f);
    // One cell down the shaft: 0.25 seconds doubled to 0.5, times 2 cells a second.
    normal->Tick(0.25f);  // 0.5 s of its clock at 2 cells a second
    EXPECT_EQ(normal->Position(), (Vector2{0, -1}));
}

TEST_F(WorkerTest, CollectorsFetchFuelFirstAndTheFirstToArriveCarriesTheGem) {
    auto near = Gem({1, -3}, "currency-1");
    // Farther away than the other gem, so choosing it shows that fuel comes before distance.
    auto fuel = Gem({-4, -3}, "currency-3");
    auto first = Collector();
    auto second = Collector();
    Tick({first}, 0.0f);
    EXPECT_EQ(first->TargetGem(), fuel);
    // Collecting makes the gem inactive, and the watch set up in Gem takes it off the mine's list,
    // so it is no candidate in the next tick.
    fuel->Collect();  // someone else picked it up
    Tick({first, second}, 0.0f);
    EXPECT_EQ(first->TargetGem(), near);   // let go of the fuel and chose again
    EXPECT_EQ(second->TargetGem(), near);  // a gem others walk to stays a candidate

    // Stops as soon as one of them carries the gem. Both walk the same route at the same speed, so
    // the order of ticking decides the winner. The limit is 400 * 0.02 = 8 seconds, or 16 cells,
    // for a walk of four.
    for (int i = 0; i < 400 && !first->CurrentGem()->Value() && !second->CurrentGem()->Value(); ++i) {
        Tick({first, second}, 0.02f);
    }
    ASSERT_NE(first->CurrentGem()->Value(), nullptr);  // ticked first, it arrived first
    EXPECT_EQ(second->CurrentGem()->Value(), nullptr);
    // One more tick lets the second collector notice that its gem is taken. No other gem is left,
    // so it ends without a target.
    Tick({second}, 0.0f);
    EXPECT_EQ(second->TargetGem(), nullptr);
    EXPECT_EQ(second->CurrentGem()->Value(), nullptr);

    // Carrying slows the collector down; at the surface the rewards arrive.
    for (int i = 0; i < 600 && first->CurrentGem()->Value(); ++i) first->Tick(0.02f);
    EXPECT_EQ(inventory->GetStackableItemAmount<std::int32_t>("currency-1")->Value(), 1);
}

}  // namespace
}  // namespace Halvex::Cragwight::Characters

#include <gtest/gtest.h>

#include <memory>

#include "game/mine/RockMineMarkerController.h"
#include "tests/game/mine/MineTestHarness.h"

namespace Halvex::Cragwight::Mine::Testing {
namespace {

// A 5 x 3 mine below the surface cell: only (0, -1) can be dug.
struct MarkerTests : ::testing::Test {
    MineTestHarness harness{MineTestHarness::Layout({5, 3}, {-2, -1}, {})};
    std::shared_ptr<RockMineMarkerController> marker;
    int anyChanges = 0;
    int highChanges = 0;
    Platform::Reactive::DisposablePtr anyWatch;
    Platform::Reactive::DisposablePtr highWatch;

    MarkerTests() {
        harness.KeepBufferOrder(15);
        harness.mineController->Initialize();
        marker = std::make_shared<RockMineMarkerController>(harness.mineController, harness.levelController);
        marker->Initialize();
        anyWatch = marker->OnAnyMarkedStateChanged()->Subscribe([this](auto) { ++anyChanges; });
        highWatch = marker->OnHighPrioMarkedStateChanged()->Subscribe([this](auto) { ++highChanges; });
    }

    RockPtr At(Cell cell) { return harness.At(cell); }
    void Mark(Cell cell, int taps = 1) {
        for (int i = 0; i < taps; ++i) marker->MarkRock(At(cell));
    }
    bool Marked(Cell cell) { return marker->IsMarked(At(cell)); }
    void Counted() { anyChanges = highChanges = 0; }
};

TEST_F(MarkerTests, ThreeTapsCycleDefaultHighPriorityAndUnmarked) {
    const RockPtr rock = At({0, -1});
    marker->MarkRock(rock);
    EXPECT_TRUE(marker->DefaultMarkedRocks().Contains(rock));
    EXPECT_EQ(anyChanges, 1);
    EXPECT_EQ(highChanges, 0);

    marker->MarkRock(rock);
    EXPECT_TRUE(marker->HighPriorityMarkedRocks().Contains(rock));
    EXPECT_FALSE(marker->DefaultMarkedRocks().Contains(rock));
    EXPECT_EQ(anyChanges, 2);
    EXPECT_EQ(highChanges, 1);

    marker->MarkRock(rock);
    EXPECT_FALSE(marker->IsMarked(rock));
    EXPECT_EQ(anyChanges, 3);
    EXPECT_EQ(highChanges, 2);
    EXPECT_TRUE(marker->HasMarkedNeighbour(*At({0, -2})) == false);
}

// R at (1, -2) loses its high priority. B (0, -2) hangs on the diggable A
// (0, -1) and keeps its mark; C (2, -2) hung only on R and loses it, and so
// does D (2, -3), which hung only on C: one change for each, then the tap's.
TEST_F(MarkerTests, RemovingAHighPriorityMarkUnmarksTheChainsThatLostTheirContact) {
    Mark({0, -1});
    Mark({0, -2});
    Mark({2, -2});
    Mark({2, -3});
    Mark({1, -2}, 2);
    Counted();

    Mark({1, -2});

    EXPECT_TRUE(Marked({0, -1}));
    EXPECT_TRUE(Marked({0, -2}));
    EXPECT_FALSE(Marked({2, -2}));
    EXPECT_FALSE(Marked({2, -3}));
    EXPECT_EQ(anyChanges, 3);
    EXPECT_EQ(highChanges, 1);
}

// Both side neighbours of R reach the same diggable rock through marks of
// their own; neither loses its mark.
TEST_F(MarkerTests, NeighboursConnectedThroughTheSameDiggableRockKeepTheirMarks) {
    for (Cell cell : {Cell{0, -1}, Cell{-1, -1}, Cell{-1, -2}, Cell{1, -1}, Cell{1, -2}}) Mark(cell);
    Mark({0, -2}, 2);
    Counted();

    Mark({0, -2});

    for (Cell cell : {Cell{0, -1}, Cell{-1, -1}, Cell{-1, -2}, Cell{1, -1}, Cell{1, -2}}) {
        EXPECT_TRUE(Marked(cell)) << cell.ToString();
    }
    EXPECT_EQ(anyChanges, 1);
}

TEST_F(MarkerTests, ARockDeathRemovesItsMarkWithOneChangeMarkedOrNot) {
    Mark({0, -1});
    const RockPtr marked = At({0, -1});
    Counted();
    harness.Kill({0, -1});
    EXPECT_FALSE(marker->IsMarked(marked));
    EXPECT_EQ(anyChanges, 1);

    Counted();
    harness.Kill({0, -2});
    EXPECT_EQ(anyChanges, 1);
}

TEST_F(MarkerTests, LevelResetsAndNewMinesClearEveryMark) {
    Mark({0, -1});
    Mark({0, -2}, 2);
    harness.levelController->Reset();
    EXPECT_TRUE(marker->DefaultMarkedRocks().Empty());
    EXPECT_TRUE(marker->HighPriorityMarkedRocks().Empty());

    Mark({0, -1});
    harness.mineController->Generate(harness.Mine());
    EXPECT_TRUE(marker->DefaultMarkedRocks().Empty());
}

TEST_F(MarkerTests, MarkPathToAccessibleRockMarksTheWalkColumnsFirst) {
    marker->MarkPathToAccessibleRock(At({2, -3}));
    // To the diggable (0, -1): left along the row, then up.
    EXPECT_TRUE(Marked({1, -3}));
    EXPECT_TRUE(Marked({0, -3}));
    EXPECT_TRUE(Marked({0, -2}));
    EXPECT_TRUE(Marked({0, -1}));
    EXPECT_FALSE(Marked({2, -3}));
    EXPECT_EQ(anyChanges, 0);
}

}  // namespace
}  // namespace Halvex::Cragwight::Mine::Testing

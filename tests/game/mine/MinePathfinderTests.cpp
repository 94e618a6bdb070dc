#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/mine/MinePathfinder.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/Random.h"
#include "tests/game/mine/AllocationCounter.h"
#include "tests/game/mine/FakeMine.h"
#include "tests/game/mine/ReferencePathSearch.h"

namespace Halvex::Cragwight::Mine::Testing {
namespace {

using ::testing::ElementsAre;

std::vector<Cell> Cells(const IMinePathfinder::Path& path) {
    std::vector<Cell> cells;
    for (std::size_t i = 0; i < path.size(); ++i) cells.push_back(path.CellAt(i));
    return cells;
}

struct MinePathfinderTests : ::testing::Test {
    std::shared_ptr<FakeMine> mine = std::make_shared<FakeMine>();
    MinePathfinder pathfinder{mine};

    std::vector<Cell> Find(Cell start, Cell end) {
        const IMinePathfinder::Path* path = pathfinder.FindPath(start, end);
        std::vector<Cell> cells = Cells(*path);
        pathfinder.ReturnPath(path);
        return cells;
    }
};

TEST_F(MinePathfinderTests, AStartOnTheEndIsAOneNodePath) {
    EXPECT_THAT(Find({3, -4}, {3, -4}), ElementsAre(Cell{3, -4}));
}

// The end may be a rock, reached orthogonally only: a rock straight below is
// [rock, worker]; a rock diagonally below is reached over a walkable side
// cell, never across the corner.
TEST_F(MinePathfinderTests, TheEndIsEnterableButNeverDiagonally) {
    mine->walkable.Add({0, 0});
    mine->walkable.Add({1, 0});
    EXPECT_THAT(Find({0, 0}, {0, -1}), ElementsAre(Cell{0, -1}, Cell{0, 0}));
    EXPECT_THAT(Find({0, 0}, {1, -1}), ElementsAre(Cell{1, -1}, Cell{1, 0}, Cell{0, 0}));
}

// Walkable cells in an L around a rock at (1, -1): from (0, 0) to (1, -2) the
// walk goes down and then right; a diagonal step would cut the rock's corner.
TEST_F(MinePathfinderTests, ADiagonalNeedsBothOrthogonalCellsEnterable) {
    for (Cell cell : {Cell{0, 0}, Cell{0, -1}, Cell{0, -2}, Cell{1, -2}}) mine->walkable.Add(cell);
    EXPECT_THAT(Find({0, 0}, {1, -2}), ElementsAre(Cell{1, -2}, Cell{0, -2}, Cell{0, -1}, Cell{0, 0}));

    // In an open block the walk goes diagonally, but steps onto the end
    // orthogonally (a tie of FCost goes to the earlier open-set slot).
    mine->walkable.Clear();
    for (int x = 0; x <= 2; ++x) {
        for (int y = 0; y >= -2; --y) mine->walkable.Add({x, y});
    }
    EXPECT_THAT(Find({0, 0}, {2, -2}), ElementsAre(Cell{2, -2}, Cell{1, -2}, Cell{1, -1}, Cell{0, 0}));
}

TEST_F(MinePathfinderTests, AnUnreachableEndNamesBothCells) {
    mine->walkable.Add({0, 0});
    try {
        pathfinder.FindPath({0, 0}, {5, -7});
        FAIL() << "no error";
    } catch (const Platform::Runtime::Exception& error) {
        EXPECT_STREQ(error.what(), "No path found from (0, 0) to (5, -7)");
    }
    // The failed search gave its nodes back.
    EXPECT_EQ(pathfinder.PooledNodeCount(), pathfinder.NodeCount());
}

TEST_F(MinePathfinderTests, APathIsGivenBackOnce) {
    const IMinePathfinder::Path* path = pathfinder.FindPath({0, 0}, {0, 0});
    pathfinder.ReturnPath(path);
    EXPECT_THROW(pathfinder.ReturnPath(path), Platform::Runtime::InvalidOperationException);
}

// Node for node the search of the design: on random grids with scattered
// rocks, every path (and every failure) is the reference search's, and once
// the pools have grown a search makes no new node.
TEST_F(MinePathfinderTests, FindsTheReferencePathsOnRandomGridsAndReusesItsNodes) {
    Platform::Runtime::Random random(7);
    int paths = 0;
    int failures = 0;
    for (int grid = 0; grid < 30; ++grid) {
        mine->walkable.Clear();
        const int width = random.Range(3, 24);
        const int height = random.Range(3, 24);
        for (int x = 0; x < width; ++x) {
            for (int y = 0; y < height; ++y) {
                if (random.Range(0, 100) >= 30) mine->walkable.Add({x, -y});
            }
        }
        for (int query = 0; query < 20; ++query) {
            const Cell start{random.Range(0, width), -random.Range(0, height)};
            const Cell end{random.Range(0, width), -random.Range(0, height)};
            const auto expected = ReferencePathSearch(mine->walkable, start, end);
            if (expected) {
                ++paths;
                EXPECT_EQ(Find(start, end), *expected) << "from " << start.ToString() << " to " << end.ToString();
            } else {
                ++failures;
                EXPECT_THROW(pathfinder.FindPath(start, end), Platform::Runtime::Exception);
            }
        }
    }
    EXPECT_GT(paths, 100);
    EXPECT_GT(failures, 10);

    mine->walkable.Clear();
    for (int x = 0; x < 10; ++x) {
        for (int y = 0; y < 10; ++y) mine->walkable.Add({x, -y});
    }
    auto searches = [&] {
        for (int x = 0; x < 10; ++x) Find({0, 0}, {x, -9});
    };
    searches();
    const std::size_t made = pathfinder.NodeCount();
    std::size_t allocations = 0;
    {
        AllocationCounter counter;
        for (int x = 0; x < 10; ++x) {
            const IMinePathfinder::Path* path = pathfinder.FindPath({0, 0}, {x, -9});
            pathfinder.ReturnPath(path);
        }
        allocations = counter.Count();
    }
    if (AllocationCounter::IsAvailable()) {
        EXPECT_EQ(allocations, 0u);
    }
    EXPECT_EQ(pathfinder.NodeCount(), made);
    EXPECT_EQ(pathfinder.PooledNodeCount(), made);
}

}  // namespace
}  // namespace Halvex::Cragwight::Mine::Testing

/*
 * Compares the time of four path searches on one seeded grid: MinePathfinder, a breadth-first
 * search with fresh containers, the same search with kept containers, and a reference search. They
 * share one list of start and end pairs and cycle through it one query per iteration. The fresh
 * breadth-first search also picks that list, keeping only pairs it can connect.
 */
#include <benchmark/benchmark.h>

#include <deque>
#include <memory>
#include <queue>
#include <unordered_map>
#include <vector>

#include "game/mine/MinePathfinder.h"
#include "platform/runtime/Random.h"
#include "tests/game/mine/FakeMine.h"
#include "tests/game/mine/ReferencePathSearch.h"

namespace {

using Halvex::Cragwight::Mine::Cell;
using Halvex::Cragwight::Mine::MinePathfinder;
using Halvex::Cragwight::Mine::Testing::FakeMine;
using Platform::Collections::SlotOrderedSet;

constexpr int Width = 64;
constexpr int Height = 128;
constexpr int RockPercent = 25;
constexpr int Queries = 256;

// The walkable cells of a 64 x 128 mine with rocks scattered over a quarter
// of it; nothing else of a mine is needed by the search.
std::shared_ptr<FakeMine> ScatteredMine() {
    auto mine = std::make_shared<FakeMine>();
    Platform::Runtime::Random random(2024);
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            // With draws from 0 to 99, the 75 values from 25 up make a cell walkable, so about
            // 6144 of the 8192 cells are. Rows run downwards, from y = 0 to y = -127.
            if (random.Range(0, 100) >= RockPercent) mine->walkable.Add({x, -y});
        }
    }
    return mine;
}

// The order decides which of several equally short paths a breadth-first search returns, but not
// its length.
constexpr Cell Orthogonal[4] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};

// A plain breadth-first search over the same walkable cells (four
// neighbours, the end enterable as in the game), with fresh containers per
// search, as such a search is usually written.
std::vector<Cell> BreadthFirst(const SlotOrderedSet<Cell>& walkable, Cell start, Cell end) {
    std::queue<Cell> frontier;
    std::unordered_map<Cell, Cell> cameFrom;
    frontier.push(start);
    // The start is its own predecessor, which marks it as visited so that no neighbour queues it
    // again.
    cameFrom.emplace(start, start);
    while (!frontier.empty()) {
        const Cell at = frontier.front();
        frontier.pop();
        if (at == end) break;
        for (Cell offset : Orthogonal) {
            const Cell next = at + offset;
            // The walkable test comes first, so a blocked cell is never recorded. The emplace
            // succeeds only the first time a cell is reached, which queues it once and keeps the
            // predecessor on a shortest path.
            if ((walkable.Contains(next) || next == end) && cameFrom.emplace(next, at).second) frontier.push(next);
        }
    }
    std::vector<Cell> path;
    // An end that was never reached gives an empty path, which callers can tell from start == end,
    // where the path holds that one cell.
    if (!cameFrom.contains(end)) return path;
    // Follows the predecessors back, so the path runs from end to start with both included: an end
    // three steps away gives four cells.
    for (Cell at = end; at != start; at = cameFrom.at(at)) path.push_back(at);
    path.push_back(start);
    return path;
}

// The same search with its containers kept between searches.
class ReusedBreadthFirst {
public:
    // The returned reference is to a member that the next call clears and refills, so a caller
    // must finish with it or copy it first.
    const std::vector<Cell>& Find(const SlotOrderedSet<Cell>& walkable, Cell start, Cell end) {
        // Clearing the vectors keeps their capacity, so later searches can run without growing
        // them again.
        frontier.clear();
        cameFrom.clear();
        path.clear();
        frontier.push_back(start);
        cameFrom.emplace(start, start);
        // An index takes the place of popping. It stays valid when push_back reallocates the
        // vector, as an iterator would not, and the current cell is copied out for the same
        // reason.
        for (std::size_t head = 0; head < frontier.size(); ++head) {
            const Cell at = frontier[head];
            if (at == end) break;
            for (Cell offset : Orthogonal) {
                const Cell next = at + offset;
                if ((walkable.Contains(next) || next == end) && cameFrom.emplace(next, at).second) {
                    frontier.push_back(next);
                }
            }
        }
        if (!cameFrom.contains(end)) return path;
        for (Cell at = end; at != start; at = cameFrom.at(at)) path.push_back(at);
        path.push_back(start);
        return path;
    }

private:
    std::vector<Cell> frontier;
    std::unordered_map<Cell, Cell> cameFrom;
    std::vector<Cell> path;
};

struct Setup {
    // Declared before the queries and initialised before the constructor body, which reads the
    // walkable cells.
    std::shared_ptr<FakeMine> mine = ScatteredMine();
    std::vector<std::pair<Cell, Cell>> queries;

    Setup() {
        // Pairs of walkable cells that are connected, far apart on average.
        const std::vector<Cell> cells(mine->walkable.begin(), mine->walkable.end());
        Platform::Runtime::Random random(7);
        // Runs until 256 pairs are accepted, however many are rejected. Pairs are drawn
        // independently, so a pair may repeat or have the same cell at both ends.
        while (static_cast<int>(queries.size()) < Queries) {
            const Cell start = cells[static_cast<std::size_t>(random.Range(0, static_cast<int>(cells.size())))];
            const Cell end = cells[static_cast<std::size_t>(random.Range(0, static_cast<int>(cells.size())))];
            if (!BreadthFirst(mine->walkable, start, end).empty()) queries.emplace_back(start, end);
        }
    }
};

const Setup& Shared() {
    // Built once, on the first call. The benchmarks call this before their timed loops, so the
    // setup cost stays out of the measurements.
    static const Setup setup;
    return setup;
}

void Pathfinder(benchmark::State& state) {
    const Setup& setup = Shared();
    MinePathfinder pathfinder(setup.mine);
    std::size_t query = 0;
    std::size_t cells = 0;
    for (auto _ : state) {
        const auto& [start, end] = setup.queries[query];
        // The result is dereferenced unchecked, relying on the queries having been filtered to
        // connected pairs.
        const auto* path = pathfinder.FindPath(start, end);
        cells += path->size();
        // The size is read before the path is handed back, and the pointer isn't used afterwards.
        pathfinder.ReturnPath(path);
        query = (query + 1) % setup.queries.size();
    }
    state.SetItemsProcessed(state.iterations());
    // The average path length, also reported by the fresh breadth-first search, so the two can be
    // compared for length as well as time.
    state.counters["cells/path"] = static_cast<double>(cells) / static_cast<double>(state.iterations());
    state.counters["nodes"] = static_cast<double>(pathfinder.NodeCount());
}
BENCHMARK(Pathfinder);

void BreadthFirstSearch(benchmark::State& state) {
    const Setup& setup = Shared();
    std::size_t query = 0;
    std::size_t cells = 0;
    for (auto _ : state) {
        const auto& [start, end] = setup.queries[query];
        std::vector<Cell> path = BreadthFirst(setup.mine->walkable, start, end);
        cells += path.size();
        benchmark::DoNotOptimize(path.data());
        query = (query + 1) % setup.queries.size();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["cells/path"] = static_cast<double>(cells) / static_cast<double>(state.iterations());
}
BENCHMARK(BreadthFirstSearch);

void BreadthFirstSearchReused(benchmark::State& state) {
    const Setup& setup = Shared();
    // Lives outside the timed loop, so its containers carry over from one query to the next.
    ReusedBreadthFirst search;
    std::size_t query = 0;
    for (auto _ : state) {
        const auto& [start, end] = setup.queries[query];
        benchmark::DoNotOptimize(search.Find(setup.mine->walkable, start, end).data());
        query = (query + 1) % setup.queries.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BreadthFirstSearchReused);

// The search as designed, scanning the open set in slot order for every
// step, with nothing pooled: what the heap and the pools buy.
void DesignedSearchScanned(benchmark::State& state) {
    const Setup& setup = Shared();
    std::size_t query = 0;
    for (auto _ : state) {
        const auto& [start, end] = setup.queries[query];
        auto path = Halvex::Cragwight::Mine::Testing::ReferencePathSearch(setup.mine->walkable, start, end);
        benchmark::DoNotOptimize(path);
        query = (query + 1) % setup.queries.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(DesignedSearchScanned);

}  // namespace

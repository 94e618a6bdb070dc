#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "game/mine/IMineController.h"
#include "game/mine/IMinePathfinder.h"

namespace Halvex::Cragwight::Mine {

// The workers' path search over the mine's walkable cells. It is not A*: a
// node's cost is the length of the single step that last reached it (1, or
// the square root of 2 diagonally), not the distance from the start, so the
// search heads greedily for the end and prefers orthogonal steps.
//
// The search, node for node: the current node is the open node of smallest
// FCost, the one in the lowest open-set slot on a tie (the open set's slots
// work as the slot-ordered set's do: a new entry takes the most recently
// freed slot, else the next one, and the set starts again at slot 0 once
// empty). A neighbour is taken when its step is below its cost or it is not
// open yet. A cell is enterable when the search already has a node for it, it
// is walkable, or it is the end (so the end may be a rock); the start node is
// not looked up. Orthogonal neighbours come up, down, left, right; diagonal
// ones up-right, up-left, down-right, down-left, each only when both
// orthogonal cells beside it were enterable, never onto the end, and only
// onto an enterable cell.
//
// The open set is a binary heap over (FCost, slot), which picks exactly the
// node a scan in slot order would; nodes, paths and the lookup are pooled and
// reused, so a search allocates nothing once the pools have grown.
class MinePathfinder final : public IMinePathfinder {
public:
    explicit MinePathfinder(MineControllerPtr mineController);

    const Path* FindPath(Cell start, Cell end) override;
    void ReturnPath(const Path* path) override;

    // Nodes ever made, and nodes waiting in the pool.
    std::size_t NodeCount() const { return nodeStore.size(); }
    std::size_t PooledNodeCount() const { return nodePool.size(); }

private:
    struct SearchNode : Node {
        std::uint32_t openSlot = 0;
        std::int32_t heapIndex = -1;  // -1: not open
        std::uint32_t closedSearch = 0;
        std::uint32_t pathSearch = 0;
    };
    struct LookupEntry {
        Cell cell;
        SearchNode* node = nullptr;
        std::uint32_t search = 0;
    };

    SearchNode* AcquireNode(Cell cell);
    Path* AcquirePath();
    SearchNode* Find(Cell cell) const;
    SearchNode* Enter(Cell cell);
    bool IsEnterable(Cell cell, Cell end) const;
    void Open(SearchNode* node);
    SearchNode* PopCurrent();
    void SiftUp(std::int32_t index);
    void SiftDown(std::int32_t index);
    bool Before(const SearchNode* a, const SearchNode* b) const;
    void Place(std::int32_t index, SearchNode* node);
    void ReleaseSearchNodes(SearchNode* start);
    void GrowLookup();

    MineControllerPtr mineController;
    std::deque<SearchNode> nodeStore;
    std::vector<SearchNode*> nodePool;
    std::deque<Path> pathStore;
    std::vector<Path*> pathPool;

    // The open set: a heap of nodes, and the slots they hold.
    std::vector<SearchNode*> openHeap;
    std::vector<std::uint32_t> freeSlots;
    std::uint32_t nextSlot = 0;

    // Cell -> node of the current search; entries of earlier searches are
    // stale by their search number, so starting a search clears nothing.
    std::vector<LookupEntry> lookup;
    std::size_t lookupCount = 0;
    std::vector<SearchNode*> searchNodes;
    std::uint32_t search = 0;
};

}  // namespace Halvex::Cragwight::Mine

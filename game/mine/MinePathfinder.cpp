/*
 * Searches the mine's walkable cells from a start to an end, taking the open node that Before
 * ranks first and following the Parent links back once the end is taken. The heap of open nodes
 * and the hash table from cell to node belong to the object, so only one search can run at a time.
 * The search number stamps table entries and nodes, which makes those of earlier searches stale
 * without clearing them. Nodes off the path return to the pool when the search ends, those on it
 * in ReturnPath.
 */
#include "game/mine/MinePathfinder.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "platform/runtime/Exceptions.h"

namespace Halvex::Cragwight::Mine {

namespace {

constexpr std::size_t InitialLookupCapacity = 1024;

float Distance(Cell a, Cell b) {
    const auto dx = static_cast<float>(std::int64_t{a.x} - b.x);
    const auto dy = static_cast<float>(std::int64_t{a.y} - b.y);
    return std::sqrt(dx * dx + dy * dy);
}

std::size_t HashOf(Cell cell) {
    // x fills the upper 32 bits and y the lower; the unsigned casts keep a negative y from
    // spilling into x, so (1, -1) packs to 0x00000001FFFFFFFF.
    const std::uint64_t packed =
        (static_cast<std::uint64_t>(static_cast<std::uint32_t>(cell.x)) << 32) | static_cast<std::uint32_t>(cell.y);
    // A multiplicative mix: neighbouring cells land far apart in the table.
    return static_cast<std::size_t>((packed * 0x9E3779B97F4A7C15ull) >> 20);
}

}  // namespace

MinePathfinder::MinePathfinder(MineControllerPtr mineController) : mineController(std::move(mineController)) {
    if (!this->mineController) throw Platform::Runtime::ArgumentNullException("mineController");
    lookup.resize(InitialLookupCapacity);
}

const IMinePathfinder::Path* MinePathfinder::FindPath(Cell start, Cell end) {
    if (search == std::numeric_limits<std::uint32_t>::max()) {
        // The search numbers wrap: forget every stamp once.
        for (LookupEntry& entry : lookup) entry.search = 0;
        for (SearchNode& node : nodeStore) node.closedSearch = node.pathSearch = 0;
        search = 0;
    }
    ++search;
    openHeap.clear();
    freeSlots.clear();
    nextSlot = 0;
    lookupCount = 0;
    searchNodes.clear();

    // The start is not entered in the table, and its null Parent ends the walk back over the path.
    SearchNode* startNode = AcquireNode(start);
    startNode->GCost = 0;
    startNode->HCost = 0;
    startNode->Parent = nullptr;
    Open(startNode);

    SearchNode* neighbours[8];
    while (!openHeap.empty()) {
        SearchNode* current = PopCurrent();
        current->closedSearch = search;
        // Tested when a node is taken, not when it is entered; a start equal to the end gives a
        // path of one node.
        if (current->Position == end) {
            Path* path = AcquirePath();
            for (Node* node = current; node != nullptr; node = node->Parent) {
                path->nodes.push_back(node);
                static_cast<SearchNode*>(node)->pathSearch = search;
            }
            ReleaseSearchNodes(nullptr);
            return path;
        }

        const Cell at = current->Position;
        int count = 0;
        auto orthogonal = [&](Cell offset) {
            const Cell cell = at + offset;
            if (!IsEnterable(cell, end)) return false;
            neighbours[count++] = Enter(cell);
            return true;
        };
        const bool up = orthogonal({0, 1});
        const bool down = orthogonal({0, -1});
        const bool left = orthogonal({-1, 0});
        const bool right = orthogonal({1, 0});
        auto diagonal = [&](bool allowed, Cell offset) {
            if (!allowed) return;
            const Cell cell = at + offset;
            // The end is entered only from directly above, below, left or right of it.
            if (cell == end || !IsEnterable(cell, end)) return;
            neighbours[count++] = Enter(cell);
        };
        // A diagonal needs both orthogonal cells it passes between to be enterable, so a path does
        // not cut corners.
        diagonal(up && right, {1, 1});
        diagonal(left && up, {-1, 1});
        diagonal(down && right, {1, -1});
        diagonal(down && left, {-1, -1});

        for (int i = 0; i < count; ++i) {
            SearchNode* neighbour = neighbours[i];
            if (neighbour->closedSearch == search) continue;
            const float step = Distance(neighbour->Position, at);
            const bool open = neighbour->heapIndex >= 0;
            if (step < neighbour->GCost || !open) {
                neighbour->GCost = step;
                neighbour->Parent = current;
                neighbour->HCost = Distance(neighbour->Position, end);
                // An open node gets here only with a lower GCost, and its HCost depends on its
                // cell and the end alone, so it can only move up in the heap.
                if (open) {
                    SiftUp(neighbour->heapIndex);
                } else {
                    Open(neighbour);
                }
            }
        }
    }

    ReleaseSearchNodes(startNode);
    throw Platform::Runtime::Exception("No path found from " + start.ToString() + " to " + end.ToString());
}

void MinePathfinder::ReturnPath(const Path* path) {
    if (path == nullptr) throw Platform::Runtime::ArgumentNullException("path");
    // Only paths handed out are given back, so the cast is to one of ours.
    auto* own = const_cast<Path*>(path);
    if (!own->inUse) throw Platform::Runtime::InvalidOperationException("The path was given back already");
    for (Node* node : own->nodes) nodePool.push_back(static_cast<SearchNode*>(node));
    own->nodes.clear();
    own->inUse = false;
    pathPool.push_back(own);
}

MinePathfinder::SearchNode* MinePathfinder::AcquireNode(Cell cell) {
    SearchNode* node = nullptr;
    if (!nodePool.empty()) {
        node = nodePool.back();
        nodePool.pop_back();
    } else {
        // Pointers to stored nodes live on in the heap, the table and the paths, so nodeStore must
        // not move its elements when it grows.
        node = &nodeStore.emplace_back();
    }
    // The search stamps need no reset: a pooled node carries only numbers of earlier searches.
    node->Position = cell;
    node->Parent = nullptr;
    node->heapIndex = -1;
    return node;
}

IMinePathfinder::Path* MinePathfinder::AcquirePath() {
    Path* path = nullptr;
    if (!pathPool.empty()) {
        path = pathPool.back();
        pathPool.pop_back();
    } else {
        path = &pathStore.emplace_back();
    }
    path->inUse = true;
    return path;
}

MinePathfinder::SearchNode* MinePathfinder::Find(Cell cell) const {
    // The mask needs a power-of-two table size, which doubling from 1024 keeps. The probe ends at
    // the first entry not stamped by this search; there is one because Enter keeps the table at
    // most half full.
    const std::size_t mask = lookup.size() - 1;
    for (std::size_t index = HashOf(cell) & mask;; index = (index + 1) & mask) {
        const LookupEntry& entry = lookup[index];
        if (entry.search != search) return nullptr;
        if (entry.cell == cell) return entry.node;
    }
}

MinePathfinder::SearchNode* MinePathfinder::Enter(Cell cell) {
    if (SearchNode* found = Find(cell)) return found;
    // With 1024 slots the 513th cell doubles the table to 2048. This has to come before the index
    // is computed, as the mask changes.
    if ((lookupCount + 1) * 2 > lookup.size()) GrowLookup();
    SearchNode* node = AcquireNode(cell);
    node->GCost = std::numeric_limits<float>::max();
    const std::size_t mask = lookup.size() - 1;
    std::size_t index = HashOf(cell) & mask;
    while (lookup[index].search == search) index = (index + 1) & mask;
    lookup[index] = LookupEntry{cell, node, search};
    ++lookupCount;
    searchNodes.push_back(node);
    return node;
}

// A cell in the table has passed this test earlier in the search. The end need not be walkable, so
// a path can lead to a cell that still holds a rock.
bool MinePathfinder::IsEnterable(Cell cell, Cell end) const {
    return Find(cell) != nullptr || mineController->WalkableNodes().Contains(cell) || cell == end;
}

// Slots break ties, and the last freed is reused first: if slots 0, 1 and 2 are open and 1 is
// taken, the next node gets 1 and ranks before slot 2 at the same FCost.
void MinePathfinder::Open(SearchNode* node) {
    if (freeSlots.empty()) {
        node->openSlot = nextSlot++;
    } else {
        node->openSlot = freeSlots.back();
        freeSlots.pop_back();
    }
    openHeap.push_back(node);
    node->heapIndex = static_cast<std::int32_t>(openHeap.size() - 1);
    SiftUp(node->heapIndex);
}

MinePathfinder::SearchNode* MinePathfinder::PopCurrent() {
    SearchNode* top = openHeap.front();
    SearchNode* last = openHeap.back();
    openHeap.pop_back();
    if (!openHeap.empty()) {
        Place(0, last);
        SiftDown(0);
    }
    top->heapIndex = -1;
    if (openHeap.empty()) {
        // The emptied set starts again at its first slot.
        freeSlots.clear();
        nextSlot = 0;
    } else {
        freeSlots.push_back(top->openSlot);
    }
    return top;
}

bool MinePathfinder::Before(const SearchNode* a, const SearchNode* b) const {
    const float fa = a->FCost();
    const float fb = b->FCost();
    // No two open nodes share a slot, so equal costs still give one definite order, whatever the
    // layout of the heap.
    return fa < fb || (fa == fb && a->openSlot < b->openSlot);
}

void MinePathfinder::Place(std::int32_t index, SearchNode* node) {
    openHeap[static_cast<std::size_t>(index)] = node;
    node->heapIndex = index;
}

// Shifts parents down and writes the node once at its final place; Place keeps heapIndex in step,
// which FindPath needs to re-sort an open node.
void MinePathfinder::SiftUp(std::int32_t index) {
    SearchNode* node = openHeap[static_cast<std::size_t>(index)];
    while (index > 0) {
        const std::int32_t parent = (index - 1) / 2;
        SearchNode* above = openHeap[static_cast<std::size_t>(parent)];
        if (!Before(node, above)) break;
        Place(index, above);
        index = parent;
    }
    Place(index, node);
}

void MinePathfinder::SiftDown(std::int32_t index) {
    const auto size = static_cast<std::int32_t>(openHeap.size());
    SearchNode* node = openHeap[static_cast<std::size_t>(index)];
    while (true) {
        std::int32_t child = index * 2 + 1;
        if (child >= size) break;
        if (child + 1 < size &&
            Before(openHeap[static_cast<std::size_t>(child + 1)], openHeap[static_cast<std::size_t>(child)])) {
            ++child;
        }
        SearchNode* below = openHeap[static_cast<std::size_t>(child)];
        if (!Before(below, node)) break;
        Place(index, below);
        index = child;
    }
    Place(index, node);
}

void MinePathfinder::ReleaseSearchNodes(SearchNode* start) {
    for (SearchNode* node : openHeap) node->heapIndex = -1;
    openHeap.clear();
    for (SearchNode* node : searchNodes) {
        // Nodes on the path stay with the caller; FindPath has to stamp them before this call to
        // keep them out of the pool.
        if (node->pathSearch != search) nodePool.push_back(node);
    }
    searchNodes.clear();
    // After a failed search the start node, which the lookup never held, goes
    // back too.
    if (start != nullptr) nodePool.push_back(start);
}

void MinePathfinder::GrowLookup() {
    std::vector<LookupEntry> old = std::move(lookup);
    lookup.assign(old.size() * 2, LookupEntry{});
    const std::size_t mask = lookup.size() - 1;
    for (const LookupEntry& entry : old) {
        // Entries of earlier searches are dropped, and the rest are placed anew because the mask
        // has changed.
        if (entry.search != search) continue;
        std::size_t index = HashOf(entry.cell) & mask;
        while (lookup[index].search == search) index = (index + 1) & mask;
        lookup[index] = entry;
    }
}

}  // namespace Halvex::Cragwight::Mine

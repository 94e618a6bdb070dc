/*
 * Searches a grid from a start cell to an end cell and returns the cells of the path, or nothing
 * when the open set runs dry. Each round moves one node from the open to the closed set, then
 * enters its neighbours, which remember it as their parent. With (1, 0) as the one walkable cell,
 * going from (0, 0) to (2, 0) gives (2, 0), (1, 0), (0, 0): the end comes first and the start
 * last.
 */
#pragma once

#include <cmath>
#include <deque>
#include <limits>
#include <optional>
#include <vector>

#include "game/mine/configs/Cell.h"
#include "platform/collections/SlotOrderedDictionary.h"
#include "platform/collections/SlotOrderedSet.h"

namespace Halvex::Cragwight::Mine::Testing {

// The path search exactly as written for the game's designers: an open set
// scanned in slot order for the first strictly smaller FCost, hash sets and
// a lookup dictionary, nothing pooled. The path finder must give the same
// paths; it is only faster.
inline std::optional<std::vector<Cell>> ReferencePathSearch(const Platform::Collections::SlotOrderedSet<Cell>& walkable,
                                                            Cell start, Cell end) {
    struct Node {
        Cell position;
        float g = 0;
        float h = 0;
        Node* parent = nullptr;
        float F() const { return g + h; }
    };
    // The sets, the lookup and the parent links hold raw pointers into this container. A deque
    // keeps them valid when it grows at the end; a vector could move its elements.
    std::deque<Node> nodes;
    Platform::Collections::SlotOrderedSet<Node*> open;
    Platform::Collections::SlotOrderedSet<Node*> closed;
    Platform::Collections::SlotOrderedDictionary<Cell, Node*> lookup;
    auto distance = [](Cell a, Cell b) {
        const auto dx = static_cast<float>(a.x - b.x);
        const auto dy = static_cast<float>(a.y - b.y);
        return std::sqrt(dx * dx + dy * dy);
    };
    Node* startNode = &nodes.emplace_back(Node{start});
    open.Add(startNode);
    while (!open.Empty()) {
        Node* current = nullptr;
        float best = std::numeric_limits<float>::max();
        for (Node* node : open) {
            // The strict comparison leaves ties to the node in the earlier slot, so changing it to
            // <= would change which paths come out.
            if (node->F() < best) {
                best = node->F();
                current = node;
            }
        }
        open.Remove(current);
        closed.Add(current);
        if (current->position == end) {
            std::vector<Cell> path;
            // The start node has no parent, which ends the walk back. If start equals end, the
            // first round returns that single cell.
            for (Node* node = current; node != nullptr; node = node->parent) path.push_back(node->position);
            return path;
        }
        std::vector<Node*> neighbours;
        // The end cell may be entered even when it is not walkable. Cells in the lookup have
        // passed this test before.
        auto enterable = [&](Cell cell) { return lookup.ContainsKey(cell) || walkable.Contains(cell) || cell == end; };
        auto enter = [&](Cell cell) {
            if (Node** found = lookup.Find(cell)) return *found;
            // A new node is not yet in the open set, so the loop below replaces this placeholder g
            // before the node is ever compared.
            Node* node = &nodes.emplace_back(Node{cell, std::numeric_limits<float>::max()});
            lookup.Add(cell, node);
            return node;
        };
        const Cell at = current->position;
        bool flags[4];
        // The order up, down, left, right, and then the diagonals, is the order in which nodes
        // join the open set, and so it can decide ties.
        const Cell orthogonal[4] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
        for (int i = 0; i < 4; ++i) {
            const Cell cell = at + orthogonal[i];
            flags[i] = enterable(cell);
            if (flags[i]) neighbours.push_back(enter(cell));
        }
        const bool up = flags[0], down = flags[1], left = flags[2], right = flags[3];
        // A diagonal step needs both orthogonal cells beside it to be enterable, so a path cannot
        // cut a corner. The end is left out below: it is entered orthogonally.
        const std::pair<bool, Cell> diagonals[4] = {
            {up && right, {1, 1}}, {left && up, {-1, 1}}, {down && right, {1, -1}}, {down && left, {-1, -1}}};
        for (const auto& [allowed, offset] : diagonals) {
            const Cell cell = at + offset;
            if (allowed && cell != end && enterable(cell)) neighbours.push_back(enter(cell));
        }
        for (Node* neighbour : neighbours) {
            if (closed.Contains(neighbour)) continue;
            const float step = distance(neighbour->position, at);
            if (step < neighbour->g || !open.Contains(neighbour)) {
                neighbour->g = step;
                neighbour->parent = current;
                neighbour->h = distance(neighbour->position, end);
                open.Add(neighbour);
            }
        }
    }
    return std::nullopt;
}

}  // namespace Halvex::Cragwight::Mine::Testing

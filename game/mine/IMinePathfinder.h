#pragma once

#include <cstddef>
#include <vector>

#include "game/mine/configs/Cell.h"
#include "platform/runtime/Object.h"

namespace Halvex::Cragwight::Mine {

class MinePathfinder;

// The paths the workers walk. Paths and their nodes are pooled: a path
// belongs to its caller from FindPath until ReturnPath, and neither the path
// nor its nodes may be used after that.
class IMinePathfinder : public virtual Platform::Runtime::Object {
public:
    class Node {
    public:
        Cell Position;
        float GCost = 0;
        float HCost = 0;
        Node* Parent = nullptr;

        float FCost() const { return GCost + HCost; }
    };

    // The cells of a path, from the end cell (index 0) to the start cell
    // (the last index).
    class Path {
    public:
        std::size_t size() const { return nodes.size(); }
        bool empty() const { return nodes.empty(); }
        const Node& operator[](std::size_t index) const { return *nodes[index]; }
        const Node& front() const { return *nodes.front(); }
        const Node& back() const { return *nodes.back(); }
        Cell CellAt(std::size_t index) const { return nodes[index]->Position; }

    private:
        friend class MinePathfinder;
        std::vector<Node*> nodes;
        bool inUse = false;
    };

    ~IMinePathfinder() override = default;

    // Throws Platform::Runtime::Exception "No path found from (x, y) to
    // (x, y)" when the end cannot be reached.
    virtual const Path* FindPath(Cell start, Cell end) = 0;
    // Gives a path back with its nodes; InvalidOperationException for a
    // path that is not out (given back twice, or not this finder's).
    virtual void ReturnPath(const Path* path) = 0;
};

}  // namespace Halvex::Cragwight::Mine

#pragma once

namespace Halvex::Cragwight::Mine::Presentation {

// Where the mine's pictures sit among the world's (higher on top): tiles,
// rocks and gems under the workers, marks over the rocks they mark.
struct MineSortingOrders {
    MineSortingOrders() = delete;

    static constexpr int Tile = 0;
    static constexpr int Rock = 1;
    static constexpr int Gem = 4;
    static constexpr int Mark = 4;
};

}  // namespace Halvex::Cragwight::Mine::Presentation

#pragma once

namespace Halvex::Cragwight::Presentation {

// The drawing layers of the world, lowest first: later layers cover earlier
// ones wherever they overlap.
struct SortingOrders {
    SortingOrders() = delete;

    static constexpr int Background = -10;
    static constexpr int Surface = -5;
    static constexpr int Tile = 0;
    static constexpr int Rock = 1;
    static constexpr int Gem = 2;
    static constexpr int Mark = 3;
    static constexpr int Building = 4;
    static constexpr int Worker = 5;
    static constexpr int Carried = 6;
    static constexpr int Defence = 7;
    static constexpr int Monster = 8;
    static constexpr int Projectile = 9;
    static constexpr int HealthBar = 10;
    static constexpr int Effect = 11;
};

}  // namespace Halvex::Cragwight::Presentation

#pragma once

namespace Halvex::Cragwight {

// Monster config ids.
struct EnemyIds {
    EnemyIds() = delete;

    static constexpr const char* Big = "Big";
    static constexpr const char* Fast = "Fast";
};

}  // namespace Halvex::Cragwight

#pragma once

namespace Halvex::Cragwight {

// Priorities on the presenter action queue; lower runs first.
struct ActionQueuePriorities {
    ActionQueuePriorities() = delete;

    // A level change: the building animation is queued ahead of the mine's
    // regeneration of the same frame.
    struct LevelTransition {
        LevelTransition() = delete;

        static constexpr int BuildingAnimation = 0;
        static constexpr int MineReset = 1;
    };
};

}  // namespace Halvex::Cragwight

#pragma once

namespace Halvex::SceneManagement {

// How a pop-up enters the stack of its layer.
enum class LoadPopUpMode {
    // In front: shown at once, covering the one shown before.
    Immediate = 0,
    // Behind every pop-up of the same or higher load priority.
    Delayed = 1,
};

}  // namespace Halvex::SceneManagement

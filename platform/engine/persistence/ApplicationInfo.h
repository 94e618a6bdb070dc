#pragma once

#include <string>

namespace Platform::Engine {

// What the build says about itself: shown to the player (the version label,
// the support mail) and written into every save.
struct ApplicationInfo {
    std::string Version = "1.0.0";
    std::string ProductName = "Cragwight";
};

}  // namespace Platform::Engine

#pragma once

#include <string>

namespace Platform::Engine {

// What the build says about itself: shown to the player (the version label,
// the support mail) and written into every save.
struct ApplicationInfo {
    std::string Version = "1.0.0";
    std::string ProductName = "Cragwight";
    // The application's identifier in the stores (its package name), for
    // links to its store page.
    std::string Identifier = "com.halvex.cragwight";
};

}  // namespace Platform::Engine

#pragma once

#include <algorithm>
#include <cmath>

namespace Platform::Engine::Sdl {

struct Viewport {
    int x = 0;
    int y = 0;
    int width = 1;
    int height = 1;
    bool operator==(const Viewport&) const = default;
};

// The largest centred view of the given aspect (width / height) inside a
// window; the rest of the window is bars. Never smaller than 1 x 1.
inline Viewport LetterboxViewport(int windowWidth, int windowHeight, float aspect = 9.0f / 16.0f) {
    windowWidth = std::max(windowWidth, 1);
    windowHeight = std::max(windowHeight, 1);
    Viewport view;
    if (static_cast<float>(windowWidth) / static_cast<float>(windowHeight) > aspect) {
        view.height = windowHeight;
        view.width = std::max(1, static_cast<int>(std::lround(static_cast<float>(windowHeight) * aspect)));
    } else {
        view.width = windowWidth;
        view.height = std::max(1, static_cast<int>(std::lround(static_cast<float>(windowWidth) / aspect)));
    }
    view.x = (windowWidth - view.width) / 2;
    view.y = (windowHeight - view.height) / 2;
    return view;
}

// A window position (pixels from the top-left) as a point of the screen the
// game draws (pixels from the bottom-left of the view, in a view of
// screenWidth x screenHeight pixels).
struct ScreenPoint {
    float x;
    float y;
};
inline ScreenPoint WindowToScreen(const Viewport& view, int screenWidth, int screenHeight, float windowX,
                                  float windowY) {
    float sx =
        (windowX - static_cast<float>(view.x)) * static_cast<float>(screenWidth) / static_cast<float>(view.width);
    float fromTop =
        (windowY - static_cast<float>(view.y)) * static_cast<float>(screenHeight) / static_cast<float>(view.height);
    return {sx, static_cast<float>(screenHeight) - fromTop};
}

}  // namespace Platform::Engine::Sdl

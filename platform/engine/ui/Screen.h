#pragma once

#include "platform/engine/Engine.h"

namespace Platform::Engine {

// The size of the picture the game draws into, in pixels: the window's
// letterboxed view on the desktop, the screenshot size headless. The back
// end sets it before each frame; it hangs on the engine (Screen::Of).
class Screen {
public:
    static constexpr int DefaultWidth = 540;
    static constexpr int DefaultHeight = 960;

    static Screen& Of(Engine& engine) { return engine.FindOrAttach<Screen>(); }

    int Width() const { return width; }
    int Height() const { return height; }
    // Sizes below 1 pixel are taken as 1.
    void SetSize(int newWidth, int newHeight) {
        width = newWidth < 1 ? 1 : newWidth;
        height = newHeight < 1 ? 1 : newHeight;
    }

private:
    int width = DefaultWidth;
    int height = DefaultHeight;
};

}  // namespace Platform::Engine

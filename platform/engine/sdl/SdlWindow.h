#pragma once

#include <string>

#include "platform/engine/render/RgbaImage.h"
#include "platform/engine/sdl/Letterbox.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace Platform::Engine {
class Engine;
}

namespace Platform::Engine::Sdl {

struct WindowOptions {
    std::string title = "Cragwight";
    // The first size of the window; the user may resize it.
    int width = 450;
    int height = 800;
};

// The desktop window: a resizable window that shows the game's picture in a
// 9:16 view, letterboxed, and turns the mouse and keyboard into the game's
// input (left button = the touch, Escape = the back key).
class SdlWindow {
public:
    // Throws InvalidOperationException (with SDL's reason) when no window can
    // be opened, for instance without a display, also when SDL could start
    // only a video driver that shows nothing (its dummy or off-screen one).
    explicit SdlWindow(WindowOptions options = {});
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Whether a window could be opened here: a video driver other than the
    // dummy one starts. Cheap enough to ask once at start-up.
    static bool DisplayAvailable();

    // Queues the window's pending events as the engine's input; false once
    // the window was closed (or the process asked to quit).
    bool PollEvents(Engine& engine);
    // The letterboxed view in window pixels; the Screen is set to its size.
    Viewport View() const;
    void UpdateScreen(Engine& engine);
    // Shows a picture in the view.
    void Present(const Render::RgbaImage& image);

private:
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int textureWidth = 0;
    int textureHeight = 0;
    bool leftHeld = false;
};

}  // namespace Platform::Engine::Sdl

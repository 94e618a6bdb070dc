/*
 * Shows rendered images in an SDL window and turns the window's events into engine input. Each
 * window holds one reference on SDL's video subsystem, taken first in the constructor and given
 * back after the window's own resources are gone. Input and drawing use the same letterboxed view,
 * worked out from the renderer's output size, so a press maps to the picture point under it.
 * UpdateScreen passes that view's size to the engine and has to run before PollEvents, which reads
 * it back.
 */
#include "platform/engine/sdl/SdlWindow.h"

#include <SDL.h>

#include <cstring>

#include "platform/engine/Engine.h"
#include "platform/engine/sdl/SdlInput.h"
#include "platform/engine/ui/Input.h"
#include "platform/engine/ui/Screen.h"
#include "platform/runtime/Exceptions.h"

namespace Platform::Engine::Sdl {

namespace {

// Reads SDL's current error, so call it before any cleanup that could replace the message.
std::string Reason(const char* what) {
    return std::string(what) + ": " + SDL_GetError();
}

// SDL falls back to these where there is no display; a window on them is
// one that nobody sees and nobody can close.
bool ShowsNothing(const char* driver) {
    return driver == nullptr || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0;
}

}  // namespace

// Starts video just long enough to see which driver SDL picked. SDL counts these starts, so a
// window that is already open keeps its own.
bool SdlWindow::DisplayAvailable() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const bool real = !ShowsNothing(SDL_GetCurrentVideoDriver());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // SDL_Quit ignores the counts, so it runs only once no subsystem is in use.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    return real;
}

SdlWindow::SdlWindow(WindowOptions options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Runtime::InvalidOperationException(Reason("No display"));
    if (const char* driver = SDL_GetCurrentVideoDriver(); ShowsNothing(driver)) {
        std::string reason = std::string("No display: SDL has only its '") + (driver != nullptr ? driver : "") +
                             "' video driver, which shows nothing";
        // The destructor does not run when a constructor throws, so each failure path releases by
        // hand what was acquired before it.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw Runtime::InvalidOperationException(reason);
    }
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                              options.height, SDL_WINDOW_RESIZABLE);
    if (window == nullptr) {
        std::string reason = Reason("Cannot open a window");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw Runtime::InvalidOperationException(reason);
    }
    // Frames are paced by the runner, not by the display's refresh.
    renderer = SDL_CreateRenderer(window, -1, 0);
    if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer == nullptr) {
        std::string reason = Reason("Cannot draw into the window");
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw Runtime::InvalidOperationException(reason);
    }
}

SdlWindow::~SdlWindow() {
    // Released in reverse order of creation: the texture belongs to the renderer, and the renderer
    // draws into the window.
    if (texture != nullptr) SDL_DestroyTexture(texture);
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (window != nullptr) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // The last user of SDL shuts it down, with the helpers it started.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

// Measured in output pixels. An output of 1280 x 720 gives a view of 405 x 720 at x = 437, with
// bars left and right.
Viewport SdlWindow::View() const {
    int width = 1, height = 1;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    return LetterboxViewport(width, height);
}

void SdlWindow::UpdateScreen(Engine& engine) {
    Viewport view = View();
    Screen::Of(engine).SetSize(view.width, view.height);
}

bool SdlWindow::PollEvents(Engine& engine) {
    Input& input = Input::Of(engine);
    const Screen& screen = Screen::Of(engine);
    Viewport view = View();
    // Mouse positions are in window coordinates; the view in output pixels.
    int windowWidth = 1, outputWidth = 1, unused = 0;
    SDL_GetWindowSize(window, &windowWidth, &unused);
    SDL_GetRendererOutputSize(renderer, &outputWidth, &unused);
    // The width ratio serves both axes. A window 450 wide with 900 output pixels gives 2, so a
    // mouse x of 100 becomes 200.
    float toOutput = static_cast<float>(outputWidth) / static_cast<float>(windowWidth > 0 ? windowWidth : 1);
    // With that 405 x 720 view at x = 437, a screen of equal size and a ratio of 1, a click at
    // (637, 100) becomes (200, 620), since y is flipped to count from the bottom.
    auto point = [&](int x, int y) {
        ScreenPoint p = WindowToScreen(view, screen.Width(), screen.Height(), static_cast<float>(x) * toOutput,
                                       static_cast<float>(y) * toOutput);
        return Vector2{p.x, p.y};
    };

    bool open = true;
    SDL_Event event;
    // A close request does not end the loop, so events queued behind it still reach the input.
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
            case SDL_QUIT:
                open = false;
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT) {
                    leftHeld = true;
                    input.QueuePointerDown(point(event.button.x, event.button.y));
                }
                break;
            case SDL_MOUSEBUTTONUP:
                // A release counts only after a press seen here. The flag is a member because the
                // two often arrive in different calls.
                if (event.button.button == SDL_BUTTON_LEFT && leftHeld) {
                    leftHeld = false;
                    input.QueuePointerUp(point(event.button.x, event.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                input.QueuePointerMove(point(event.motion.x, event.motion.y));
                break;
            case SDL_KEYDOWN:
                // Repeats from a held key are dropped, so one press queues one key down.
                if (event.key.repeat == 0) {
                    if (KeyCode key = MapKey(event.key.keysym.sym); key != KeyCode::None) input.QueueKeyDown(key);
                }
                break;
            case SDL_KEYUP:
                if (KeyCode key = MapKey(event.key.keysym.sym); key != KeyCode::None) input.QueueKeyUp(key);
                break;
            default:
                break;
        }
    }
    return open;
}

void SdlWindow::Present(const Render::RgbaImage& image) {
    if (image.Width() <= 0 || image.Height() <= 0) return;
    // The texture is kept between frames and made anew only when the image size changes. After a
    // failed creation it is null, so the next call tries again.
    if (texture == nullptr || textureWidth != image.Width() || textureHeight != image.Height()) {
        if (texture != nullptr) SDL_DestroyTexture(texture);
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, image.Width(),
                                    image.Height());
        textureWidth = image.Width();
        textureHeight = image.Height();
        if (texture == nullptr) return;
    }
    // The last argument is the bytes per row at four per pixel: 1620 for an image 405 wide.
    SDL_UpdateTexture(texture, nullptr, image.Pixels().data(), image.Width() * 4);
    Viewport view = View();
    SDL_Rect target{view.x, view.y, view.width, view.height};
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    // Clearing paints the bars black, as the copy below covers only the view.
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, &target);
    SDL_RenderPresent(renderer);
}

}  // namespace Platform::Engine::Sdl

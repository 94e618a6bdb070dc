#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/render/SoftwareRenderer.h"
#include "platform/engine/sdl/SdlWindow.h"

// The desktop window:
// Desktop. `Sdl::SdlWindow` (SDL2) opens a resizable window, shows the
// image letterboxed to 9:16 and turns the left mouse button into the touch and
// Escape (and the Android back key) into the back key. `Sdl::Run` polls
// events, steps the engine with the measured frame time (at most 0.1 s), draws
// in the render hook and paces to the engine's target frame rate (60 when
// unset); closing the window ends it with 0. `platform_engine_sdl` is left out
// where SDL2 is missing. `cragwight_ui_demo` (`platform/engine/sdl/demo`) shows
// every widget and prints each event it receives, for checks by hand or under
// Xvfb; nothing in CI needs a display.

namespace Platform::Engine::Sdl {

struct RunOptions {
    // Stop after this many frames (0: until the window is closed).
    std::int64_t maxFrames = 0;
    // Also stop when this returns false, asked before each frame.
    std::function<bool()> keepRunning;
    // Written with the last frame's picture when the loop ends (optional).
    std::string screenshotPath;
};

// Runs the game in the window until it is closed: each frame polls the
// window's events into the engine's input, steps the engine with the real
// time since the last frame, and in the engine's render hook draws the scene
// and shows it; frames are paced to the engine's target frame rate (60 when
// unset). Installs the UI's input hook and the render hook, and the
// renderer's text measurer. Returns 0 when the window was closed (or the
// options ended the run).
int Run(Engine& engine, SdlWindow& window, Render::SoftwareRenderer& renderer, const RunOptions& options = {});

}  // namespace Platform::Engine::Sdl

#pragma once

#include <string>

#include "platform/engine/render/Png.h"
#include "platform/engine/render/SoftwareRenderer.h"

namespace Platform::Engine::Render {

// Draws the engine's current scene at the Screen's size and writes it as a
// PNG file: the picture the window would show. IOException when the file
// cannot be written.
inline void WriteScreenshot(Engine& engine, SoftwareRenderer& renderer, const std::string& path) {
    RgbaImage image;
    renderer.Render(engine, image);
    Png::WriteFile(path, image);
}

}  // namespace Platform::Engine::Render

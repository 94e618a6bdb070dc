#pragma once

#include "platform/engine/render/RgbaImage.h"

namespace Platform::Engine {
class Engine;
}

namespace Platform::Engine::Render {

// Draws the engine's current scene (the world through the main camera, then
// the canvases) into an image the size of the Screen.
class IRenderer {
public:
    virtual ~IRenderer() = default;
    virtual void Render(Engine& engine, RgbaImage& target) = 0;
};

}  // namespace Platform::Engine::Render

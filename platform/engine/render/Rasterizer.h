#pragma once

#include <cstdint>

#include "platform/engine/render/RgbaImage.h"
#include "platform/engine/ui/Affine2D.h"
#include "platform/engine/ui/Color.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Rect.h"

namespace Platform::Engine::Render {

// Pixels to draw from: rows from the top, RGBA (4 channels, straight alpha)
// or coverage (1 channel, drawn in the quad's colour).
struct TextureView {
    const std::uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int channels = 4;
};

struct QuadFill {
    bool active = false;
    Image::FillMethod method = Image::FillMethod::Horizontal;
    int origin = 0;
    float amount = 1;
    bool clockwise = true;
};

// A rectangle in some local plane, mapped to the screen (pixels from the
// bottom-left corner, y upward) and drawn over what is there. A pixel is
// drawn when its centre falls inside (minimum edges inclusive).
struct Quad {
    Affine2D toScreen;
    Rect local;
    // The part of the texture shown, as fractions with v upward.
    Rect uv{0, 0, 1, 1};
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    // Only inside `clip` (screen), and (with outside) only outside `excluded`.
    bool clipped = false;
    Rect clip;
    bool outside = false;
    Rect excluded;
    QuadFill fill;
};

// Draws the quad in its colour, or its colour times the texture's pixels
// (nearest sample). Returns the number of pixels written.
std::size_t DrawQuad(RgbaImage& target, const TextureView* texture, const Quad& quad);

}  // namespace Platform::Engine::Render

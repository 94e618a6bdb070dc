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

// What drawing a row of a quad needs, worked out once per quad.
struct QuadRowSetup {
    float du, dv;
    float colAt0, colPerU, rowAt0, rowPerV;
    int maxCol, maxRow;
    const std::uint8_t* pixels;
    std::size_t stride;
    int solidR, solidG, solidB, solidA;
    int cr, cg, cb, ca;
    bool untinted;  // colour exactly white: texels are copied as they are
    QuadFill fill;
    bool outside;
    Rect excluded;
    int x0;
};

// A quad mapped to the screen, ready to be drawn a range of rows at a time:
// the rows of a screen can be split among threads, and every pixel comes
// out as if the quad were drawn whole. Screen rows y0..y1 (y upward) are
// the rows it may touch; none when empty.
struct PreparedQuad {
    enum class Source : std::uint8_t { Solid, Coverage, Rgba };

    bool empty = true;
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    Source source = Source::Solid;
    bool perPixelTests = false;
    float rowStartU = 0, rowStartV = 0, duPerRow = 0, dvPerRow = 0, inverseDu = 0, inverseDv = 0;
    QuadRowSetup setup{};
};

// The texture's pixels are read when drawing, so they must outlive the
// prepared quad.
PreparedQuad PrepareQuad(const RgbaImage& target, const TextureView* texture, const Quad& quad);
// Draws the prepared quad's screen rows in [rowBegin, rowEnd) (y upward).
// Returns the number of pixels written.
std::size_t DrawQuadRows(RgbaImage& target, const PreparedQuad& prepared, int rowBegin, int rowEnd);

// Draws the quad in its colour, or its colour times the texture's pixels
// (nearest sample). Returns the number of pixels written.
std::size_t DrawQuad(RgbaImage& target, const TextureView* texture, const Quad& quad);

}  // namespace Platform::Engine::Render

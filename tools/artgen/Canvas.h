#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/render/RgbaImage.h"

namespace Halvex::Cragwight::Tools::Artgen {

// A colour of the palette, straight alpha.
struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    // 0xRRGGBB, opaque.
    static constexpr Rgba Hex(std::uint32_t rgb, std::uint8_t alpha = 255) {
        return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb), alpha};
    }
    constexpr Rgba WithAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
};

// Where a shape is: inside when the test holds at a point (pixels, x to the
// right and y downward from the top-left corner).
using Shape = std::function<bool(float x, float y)>;

// The colour at a point: one colour, or a blend between two along y.
struct Paint {
    Rgba top;
    Rgba bottom;
    float y0 = 0;
    float y1 = 0;

    static Paint Solid(Rgba colour) { return {colour, colour, 0, 0}; }
    // `from` at y0, `to` at y1, clamped beyond.
    static Paint Vertical(Rgba from, Rgba to, float y0, float y1) { return {from, to, y0, y1}; }
};

// A small picture drawn with shapes. Every shape is sampled 4 x 4 times a
// pixel, so edges are smooth and every run gives the same bytes.
class Canvas {
public:
    Canvas(int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }

    // Shapes drawn from now on are scaled by `scale` and then moved by
    // (offsetX, offsetY) pixels: one drawing serves a sprite and its larger
    // icon.
    void SetView(float scale, float offsetX, float offsetY) {
        viewScale = scale;
        viewX = offsetX;
        viewY = offsetY;
    }

    // Paints the shape over what is drawn, at `opacity` of its colour.
    void Fill(const Shape& shape, const Paint& paint, float opacity = 1);
    void Fill(const Shape& shape, Rgba colour, float opacity = 1) { Fill(shape, Paint::Solid(colour), opacity); }
    // Puts a rim of `thickness` pixels around everything drawn so far,
    // behind it: the bold outline that keeps a small sprite readable.
    void Outline(float thickness, Rgba colour);

    // Straight-alpha bytes.
    Platform::Engine::Render::RgbaImage ToImage() const;

private:
    int width;
    int height;
    float viewScale = 1;
    float viewX = 0;
    float viewY = 0;
    // Premultiplied, 0..1.
    std::vector<float> pixels;
};

}  // namespace Halvex::Cragwight::Tools::Artgen

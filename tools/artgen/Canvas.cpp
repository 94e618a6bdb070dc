/*
 * Rasterises shapes, given as point tests, into a buffer of premultiplied floats and converts that
 * to image bytes. Fill lays each shape over the earlier ones; Outline then reads the alpha they
 * left and paints beneath them, so a shape filled afterwards gets no rim. The view set on the
 * canvas affects Fill alone, which keeps an outline's thickness in canvas pixels at any scale.
 * ToImage leaves the buffer unchanged.
 */
#include "tools/artgen/Canvas.h"

#include <algorithm>
#include <cmath>

namespace Halvex::Cragwight::Tools::Artgen {

namespace {

// Sixteen samples a pixel, so coverage moves in steps of 1/16.
constexpr int Samples = 4;

float Channel(std::uint8_t value) {
    return static_cast<float>(value) / 255.0f;
}

std::uint8_t Byte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

Canvas::Canvas(int width, int height)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {}

void Canvas::Fill(const Shape& shape, const Paint& paint, float opacity) {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int inside = 0;
            for (int sy = 0; sy < Samples; ++sy) {
                for (int sx = 0; sx < Samples; ++sx) {
                    // The samples sit at 0.125, 0.375, 0.625 and 0.875 of the pixel, evenly spread
                    // and never on its border.
                    float px = static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / Samples;
                    float py = static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / Samples;
                    // Applies the view backwards, from canvas pixel to shape coordinates, so the
                    // scale must not be zero.
                    if (shape((px - viewX) / viewScale, (py - viewY) / viewScale)) ++inside;
                }
            }
            if (inside == 0) continue;
            float centre = (static_cast<float>(y) + 0.5f - viewY) / viewScale;
            // The blend is measured in shape coordinates and so moves with the view. A solid paint
            // has y1 equal to y0 and takes t = 0, which also avoids a division by zero.
            float t = paint.y1 > paint.y0 ? std::clamp((centre - paint.y0) / (paint.y1 - paint.y0), 0.0f, 1.0f) : 0;
            auto mix = [t](std::uint8_t a, std::uint8_t b) { return Channel(a) + (Channel(b) - Channel(a)) * t; };
            // An opaque colour at opacity 0.85 covering 8 of 16 samples gives 0.425.
            float alpha = mix(paint.top.a, paint.bottom.a) * opacity * static_cast<float>(inside) /
                          static_cast<float>(Samples * Samples);
            float* p = &pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 4];
            float keep = 1 - alpha;
            p[0] = mix(paint.top.r, paint.bottom.r) * alpha + p[0] * keep;
            p[1] = mix(paint.top.g, paint.bottom.g) * alpha + p[1] * keep;
            p[2] = mix(paint.top.b, paint.bottom.b) * alpha + p[2] * keep;
            p[3] = alpha + p[3] * keep;
        }
    }
}

void Canvas::Outline(float thickness, Rgba colour) {
    // The rim's alpha at a pixel is the largest alpha within `thickness`.
    const int reach = static_cast<int>(std::ceil(thickness));
    // The rim is collected separately because writing it into `pixels` at once would let it grow
    // out of its own new alpha.
    std::vector<float> rim(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float best = 0;
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
                    float distance = std::sqrt(static_cast<float>(dx * dx + dy * dy));
                    if (distance > thickness + 0.5f) continue;
                    // Partly covered at the rim's last half pixel.
                    float weight = std::clamp(thickness + 0.5f - distance, 0.0f, 1.0f);
                    float alpha = pixels[(static_cast<std::size_t>(ny) * width + nx) * 4 + 3] * weight;
                    best = std::max(best, alpha);
                }
            }
            rim[static_cast<std::size_t>(y) * width + x] = best * Channel(colour.a);
        }
    }
    for (std::size_t i = 0; i < rim.size(); ++i) {
        float* p = &pixels[i * 4];
        // Only the uncovered share is filled: an opaque pixel keeps its colour, and an edge pixel
        // of alpha 0.5 under a full rim gains 0.5.
        float under = rim[i] * (1 - p[3]);
        p[0] += Channel(colour.r) * under;
        p[1] += Channel(colour.g) * under;
        p[2] += Channel(colour.b) * under;
        p[3] += under;
    }
}

Platform::Engine::Render::RgbaImage Canvas::ToImage() const {
    Platform::Engine::Render::RgbaImage image(width, height);
    std::uint8_t* out = image.Pixels().data();
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        float alpha = pixels[i + 3];
        std::uint8_t a = Byte(alpha);
        // Tests the rounded byte, so an alpha below about 0.002 is cleared too and the divisions
        // below never meet zero.
        if (a == 0) {
            out[i] = out[i + 1] = out[i + 2] = out[i + 3] = 0;
            continue;
        }
        out[i] = Byte(pixels[i] / alpha);
        out[i + 1] = Byte(pixels[i + 1] / alpha);
        out[i + 2] = Byte(pixels[i + 2] / alpha);
        out[i + 3] = a;
    }
    return image;
}

}  // namespace Halvex::Cragwight::Tools::Artgen

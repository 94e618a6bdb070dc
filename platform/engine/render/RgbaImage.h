#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace Platform::Engine::Render {

// A picture in memory: rows from the top, 4 bytes per pixel (red, green,
// blue, alpha). What the renderer draws into, the window shows and the
// screenshot writes.
class RgbaImage {
public:
    RgbaImage() = default;
    RgbaImage(int width, int height) { Resize(width, height); }

    int Width() const { return width; }
    int Height() const { return height; }
    // Keeps the storage when the size does not grow; the content is undefined.
    void Resize(int newWidth, int newHeight) {
        width = newWidth < 0 ? 0 : newWidth;
        height = newHeight < 0 ? 0 : newHeight;
        pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    }
    void Fill(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
        // One pass bounded by the storage itself: GCC 12 at -O3 cannot tie a
        // row's width to the storage size and reports the writes of an
        // unrolled row loop as overflows.
        std::uint8_t* const end = pixels.data() + pixels.size();
        for (std::uint8_t* pixel = pixels.data(); pixel != end; pixel += 4) {
            pixel[0] = r;
            pixel[1] = g;
            pixel[2] = b;
            pixel[3] = a;
        }
    }

    std::uint8_t* Row(int y) {
        return pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4;
    }
    const std::uint8_t* Row(int y) const {
        return pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4;
    }
    // The pixel at column x of row y (from the top).
    const std::uint8_t* At(int x, int y) const { return Row(y) + static_cast<std::size_t>(x) * 4; }
    std::uint32_t Rgba32At(int x, int y) const {
        const std::uint8_t* p = At(x, y);
        return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
    }
    const std::vector<std::uint8_t>& Pixels() const { return pixels; }
    std::vector<std::uint8_t>& Pixels() { return pixels; }

private:
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

}  // namespace Platform::Engine::Render

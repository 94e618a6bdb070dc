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
        if (pixels.empty()) return;
        const std::uint8_t pixel[4] = {r, g, b, a};
        std::uint8_t* first = pixels.data();
        std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
        for (std::size_t x = 0; x < rowBytes; x += 4) std::memcpy(first + x, pixel, 4);
        for (int y = 1; y < height; ++y) std::memcpy(Row(y), first, rowBytes);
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

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/ui/Rect.h"
#include "platform/runtime/Object.h"

namespace Platform::Engine {

// Decoded pixels: rows from the top, 4 bytes per pixel (red, green, blue,
// straight alpha).
struct SpritePixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    bool IsValid() const {
        return width > 0 && height > 0 && rgba.size() == static_cast<std::size_t>(width) * height * 4;
    }
};

// A picture to draw: a region of decoded pixels, or of an image file that
// the renderer decodes once on first use (a missing or unreadable file is a
// warning and draws a placeholder). Shared by every image and renderer that
// shows it.
class Sprite final : public Runtime::Object {
public:
    Sprite() = default;
    Sprite(std::string name, std::shared_ptr<const SpritePixels> pixels, float pixelsPerUnit = 100)
        : name(std::move(name)), pixels(std::move(pixels)), pixelsPerUnit(pixelsPerUnit) {}

    // A sprite of a whole PNG file, decoded by the renderer when first drawn
    // (its size reads as 0 until then unless a region is set).
    static std::shared_ptr<Sprite> FromFile(std::string name, std::string path) {
        auto sprite = std::make_shared<Sprite>();
        sprite->name = std::move(name);
        sprite->path = std::move(path);
        return sprite;
    }
    // A sprite of one colour, 1 by 1 pixel scaled to its rectangle.
    static std::shared_ptr<Sprite> Solid(std::string name, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                                         std::uint8_t a = 255) {
        auto pixels = std::make_shared<SpritePixels>(SpritePixels{1, 1, {r, g, b, a}});
        return std::make_shared<Sprite>(std::move(name), std::move(pixels), 1.0f);
    }

    // The region in pixels (x from the left, y from the bottom); an empty
    // rectangle means the whole picture.
    Rect TextureRect() const {
        if (textureRect.width > 0 && textureRect.height > 0) return textureRect;
        if (pixels) return {0, 0, static_cast<float>(pixels->width), static_cast<float>(pixels->height)};
        return {};
    }
    float Width() const { return TextureRect().width; }
    float Height() const { return TextureRect().height; }

    std::string name;
    std::string path;
    std::shared_ptr<const SpritePixels> pixels;
    Rect textureRect{};
    // The fraction of the region at the sprite's origin, for world sprites.
    Vector2 pivot{0.5f, 0.5f};
    // Pixels per world unit, for world sprites.
    float pixelsPerUnit = 100;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace Platform::Engine

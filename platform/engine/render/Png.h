#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/render/RgbaImage.h"
#include "platform/engine/ui/Sprite.h"

// PNG files: screenshots out, sprites in.
namespace Platform::Engine::Render::Png {

// IOException when the file cannot be written (it is written beside and
// renamed over the target, so a failed write leaves no partial file).
void WriteFile(const std::string& path, const RgbaImage& image);
std::vector<std::uint8_t> Encode(const RgbaImage& image);

// FormatException for bytes that are not a readable PNG (or too large:
// more than 16384 pixels on a side).
SpritePixels Decode(std::span<const std::uint8_t> bytes);
// FileNotFoundException, IOException or FormatException.
SpritePixels ReadFile(const std::string& path);

}  // namespace Platform::Engine::Render::Png

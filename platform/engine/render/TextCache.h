#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/render/Font.h"
#include "platform/engine/render/TextLayout.h"
#include "platform/engine/ui/ITextMeasurer.h"

namespace Platform::Engine::Render {

struct FontFiles {
    std::string regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
};

// A text drawn once into pixels: the default-coloured glyphs as coverage,
// the glyphs with a colour tag as colour (only when there are any), and
// the sprite boxes to draw over it. The block's top-left corner sits at
// (margin, margin) of the raster.
struct TextRaster {
    int width = 0;
    int height = 0;
    int margin = 0;
    float blockWidth = 0;
    float blockHeight = 0;
    std::vector<std::uint8_t> coverage;
    std::vector<std::uint8_t> tagged;  // RGBA, straight alpha
    std::vector<PlacedSprite> sprites;
    std::vector<std::string> spriteNames;
    std::int64_t lastUsed = 0;
};

// Text layout and rasterisation, each done once per distinct text, size,
// style and wrap width and then reused; also the engine's text measurer,
// so layout and drawing agree. Without its font (missing or unreadable) it
// measures as the labels estimate and draws no text; FontError says why.
class TextCache final : public ITextMeasurer {
public:
    explicit TextCache(FontFiles files = {});

    bool HasFont() const { return regular != nullptr; }
    const std::string& FontError() const { return fontError; }

    Vector2 Measure(std::string_view text, const TextStyle& style) override;

    // The raster of a text at a size in pixels, wrapped to wrapWidth pixels.
    // Null without a font or for a text with nothing to draw.
    const TextRaster* Raster(std::string_view text, const TextStyle& style, HorizontalAlignment alignment,
                             std::int64_t frame);

    // Drops rasters not used since `olderThan` once the cache is over its
    // budget.
    void Trim(std::int64_t olderThan);
    std::size_t RasterCount() const { return rasters.size(); }
    // How many texts were laid out and rasterised so far (the cache misses).
    std::size_t RasterizedCount() const { return rasterized; }

private:
    struct Key {
        std::string text;
        std::int32_t size64 = 0;
        std::int32_t wrap64 = 0;
        std::uint8_t flags = 0;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    void SetProbe(std::string_view text, const TextStyle& style, std::uint8_t extra);
    void Rasterize(const TextBlock& block, TextRaster& raster);

    std::unique_ptr<Font> regular;
    std::unique_ptr<Font> bold;
    std::string fontError;
    Key probe;
    RichText parsed;
    TextBlock block;
    std::unordered_map<Key, Vector2, KeyHash> measures;
    std::unordered_map<Key, TextRaster, KeyHash> rasters;
    std::size_t rasterized = 0;
};

}  // namespace Platform::Engine::Render

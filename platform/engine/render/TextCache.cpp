/*
 * Answers text measuring and drawing requests from two tables, both looked up with a key that
 * SetProbe writes. On a miss the text is parsed and laid out into shared scratch members, then its
 * size or its pixels are stored. Because probe, parsed and block are overwritten by the next
 * request, an instance can serve just one call at a time. Raster stamps its entries with the
 * caller's frame number, and Trim uses that stamp to choose what goes.
 */
#include "platform/engine/render/TextCache.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/engine/ui/Label.h"
#include "platform/runtime/Exceptions.h"

namespace Platform::Engine::Render {

namespace {

// Past these sizes the least recently used entries go.
constexpr std::size_t RasterBudget = 512;
constexpr std::size_t MeasureBudget = 4096;

}  // namespace

// Size fills the upper 32 bits and wrap width the lower, and the result is mixed into the text's
// hash. Key equality compares the fields themselves, so a collision costs time but can't return
// the wrong text.
std::size_t TextCache::KeyHash::operator()(const Key& key) const {
    std::size_t h = std::hash<std::string_view>{}(key.text);
    h ^= std::hash<std::int64_t>{}((static_cast<std::int64_t>(key.size64) << 32) ^ key.wrap64) + 0x9e3779b97f4a7c15ull +
         (h << 6) + (h >> 2);
    return h ^ key.flags;
}

TextCache::TextCache(FontFiles files) {
    try {
        regular = Font::Load(files.regular);
    } catch (const std::exception& failure) {
        // With no regular face HasFont stays false, so bold isn't tried: Measure falls back to the
        // estimate and Raster to null.
        fontError = failure.what();
        return;
    }
    try {
        bold = Font::Load(files.bold);
    } catch (const std::exception&) {
        bold.reset();  // bold text is then set in the regular face
    }
}

// Sizes and widths are keyed in 64ths, so 12.5 becomes 800 and floats that round alike share an
// entry. The clamps keep the products inside 32 bits: 1e7 * 64 is 640,000,000. A wrap of 0 means
// no wrapping. In flags, bit 0 is bold, bit 1 rich text, and `extra` starts at bit 2.
void TextCache::SetProbe(std::string_view text, const TextStyle& style, std::uint8_t extra) {
    probe.text.assign(text.data(), text.size());
    probe.size64 = static_cast<std::int32_t>(std::lround(std::clamp(style.fontSize, 0.0f, 1e6f) * 64));
    probe.wrap64 =
        style.wrapWidth > 0 ? static_cast<std::int32_t>(std::lround(std::min(style.wrapWidth, 1e7f) * 64)) : 0;
    probe.flags = static_cast<std::uint8_t>((style.bold ? 1 : 0) | (style.richText ? 2 : 0) | (extra << 2));
}

// Alignment is left out of the key because it moves lines inside the block without changing the
// block's size.
Vector2 TextCache::Measure(std::string_view text, const TextStyle& style) {
    if (!HasFont()) return EstimateTextSize(text, style);
    SetProbe(text, style, 0);
    if (auto found = measures.find(probe); found != measures.end()) return found->second;
    // Sizes carry no last-use stamp, so a full table is emptied whole and refills on demand.
    if (measures.size() >= MeasureBudget) measures.clear();
    parsed.Parse(text, style);
    LayoutText(parsed, {regular.get(), bold.get()}, style.fontSize, style.wrapWidth, HorizontalAlignment::Left, block);
    Vector2 size{block.width, block.height};
    measures.emplace(probe, size);
    return size;
}

const TextRaster* TextCache::Raster(std::string_view text, const TextStyle& style, HorizontalAlignment alignment,
                                    std::int64_t frame) {
    // Written as !(size > 0) so that a NaN size is refused too.
    if (!HasFont() || text.empty() || !(style.fontSize > 0)) return nullptr;
    SetProbe(text, style, static_cast<std::uint8_t>(alignment));
    auto found = rasters.find(probe);
    if (found == rasters.end()) {
        parsed.Parse(text, style);
        LayoutText(parsed, {regular.get(), bold.get()}, style.fontSize, style.wrapWidth, alignment, block);
        TextRaster raster;
        Rasterize(block, raster);
        ++rasterized;
        found = rasters.emplace(probe, std::move(raster)).first;
    }
    // Hits are stamped as well as misses, or Trim would drop a text that is drawn every frame.
    found->second.lastUsed = frame;
    // A text of spaces alone is cached with width 0, so later calls return null without laying it
    // out again. The pointer refers to the map's own entry: inserts leave it valid, but a Trim
    // that erases the entry does not.
    return found->second.width > 0 ? &found->second : nullptr;
}

void TextCache::Rasterize(const TextBlock& laid, TextRaster& raster) {
    float largest = 0;
    for (const PlacedGlyph& glyph : laid.glyphs) largest = std::max(largest, glyph.size);
    for (const PlacedSprite& sprite : laid.sprites) largest = std::max(largest, sprite.size);
    // Leaves room for glyph parts that reach outside the block. A largest size of 20 gives 2 + 5 =
    // 7 pixels on each side.
    raster.margin = 2 + static_cast<int>(std::ceil(largest * 0.25f));
    raster.blockWidth = laid.width;
    raster.blockHeight = laid.height;
    raster.sprites = laid.sprites;
    raster.spriteNames = laid.spriteNames;
    if (laid.glyphs.empty() && laid.sprites.empty()) return;
    // A raster never exceeds 8192 pixels on a side; longer texts are cut.
    raster.width = std::min(8192, static_cast<int>(std::ceil(laid.width)) + 2 * raster.margin);
    raster.height = std::min(8192, static_cast<int>(std::ceil(laid.height)) + 2 * raster.margin);
    std::size_t area = static_cast<std::size_t>(raster.width) * static_cast<std::size_t>(raster.height);
    raster.coverage.assign(area, 0);
    bool anyTagged =
        std::any_of(laid.glyphs.begin(), laid.glyphs.end(), [](const PlacedGlyph& g) { return g.hasColor; });
    if (anyTagged) raster.tagged.assign(area * 4, 0);

    for (const PlacedGlyph& glyph : laid.glyphs) {
        Font* font = glyph.bold && bold ? bold.get() : regular.get();
        const GlyphImage& image = font->Glyph(glyph.code, glyph.size);
        int x0 = static_cast<int>(std::lround(glyph.x)) + raster.margin + image.left;
        int y0 = static_cast<int>(std::lround(glyph.baseline)) + raster.margin - image.top;
        auto alpha = static_cast<int>(std::lround(std::clamp(glyph.alpha, 0.0f, 1.0f) * 255));
        for (int y = 0; y < image.height; ++y) {
            int ty = y0 + y;
            if (ty < 0 || ty >= raster.height) continue;
            for (int x = 0; x < image.width; ++x) {
                int tx = x0 + x;
                if (tx < 0 || tx >= raster.width) continue;
                int c = image.coverage[static_cast<std::size_t>(y) * image.width + x] * alpha / 255;
                if (c == 0) continue;
                std::size_t at = static_cast<std::size_t>(ty) * raster.width + tx;
                if (!glyph.hasColor) {
                    // The stronger coverage wins where glyphs overlap; adding them could pass 255.
                    raster.coverage[at] = static_cast<std::uint8_t>(std::max<int>(raster.coverage[at], c));
                    continue;
                }
                std::uint8_t* p = &raster.tagged[at * 4];
                int a = c * Color::ToByte(glyph.color.a) / 255;
                // Tagged pixels aren't blended: the glyph with the higher alpha takes the whole
                // pixel, and on a tie the earlier one keeps it. Coverage 200 with a colour alpha
                // of 128 gives 200 * 128 / 255 = 100.
                if (a <= p[3]) continue;
                p[0] = Color::ToByte(glyph.color.r);
                p[1] = Color::ToByte(glyph.color.g);
                p[2] = Color::ToByte(glyph.color.b);
                p[3] = static_cast<std::uint8_t>(a);
            }
        }
    }
}

// The budget only decides whether to sweep. Past it every stale raster goes, so the count may fall
// far below 512, or stay above it when all entries are recent.
void TextCache::Trim(std::int64_t olderThan) {
    if (rasters.size() <= RasterBudget) return;
    std::erase_if(rasters, [olderThan](const auto& entry) { return entry.second.lastUsed < olderThan; });
}

}  // namespace Platform::Engine::Render

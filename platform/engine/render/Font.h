#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Platform::Engine::Render {

// A glyph's coverage at one size: rows from the top, one byte a pixel,
// placed `left` pixels right of the pen and `top` pixels above the baseline.
struct GlyphImage {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> coverage;
};

// One typeface file. Layout uses its unhinted advances scaled linearly, so a
// text measured at one size is exactly the text drawn at another size scaled;
// glyphs are rasterised unhinted at the drawn size and kept.
class Font {
public:
    // FileNotFoundException when the file is missing, FormatException when
    // it is not a font the rasteriser reads.
    static std::unique_ptr<Font> Load(const std::string& path);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Path() const { return path; }
    // Metrics for a size in pixels per em.
    float Ascender(float size) const { return static_cast<float>(ascender) * size / unitsPerEm; }
    float Descender(float size) const { return static_cast<float>(descender) * size / unitsPerEm; }
    float LineHeight(float size) const { return static_cast<float>(lineHeight) * size / unitsPerEm; }
    float Advance(char32_t code, float size);
    // The coverage of a character at a size, rasterised once per size (a
    // size in 1/64 pixel steps).
    const GlyphImage& Glyph(char32_t code, float size);

private:
    Font() = default;
    struct Library;

    std::string path;
    std::shared_ptr<Library> library;
    void* face = nullptr;
    float unitsPerEm = 2048;
    int ascender = 0;
    int descender = 0;
    int lineHeight = 0;
    int currentSize64 = 0;
    std::unordered_map<char32_t, int> advances;
    std::unordered_map<std::uint64_t, GlyphImage> glyphs;
};

}  // namespace Platform::Engine::Render

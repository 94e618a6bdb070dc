/*
 * Reads one typeface through FreeType and answers two kinds of question: advances in font units
 * for layout, and coverage bitmaps for drawing. Each answer is cached on first use. The FreeType
 * face holds one current size, so rendering tracks it and changes it only when another size is
 * asked for. The lookups change the caches and the face without a lock, so calls on one font must
 * not overlap.
 */
#include "platform/engine/render/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <cmath>
#include <filesystem>

#include "platform/runtime/Exceptions.h"

namespace Platform::Engine::Render {

// The rasteriser's state, shared by the fonts loaded from it.
struct Font::Library {
    FT_Library handle = nullptr;
    Library() {
        if (FT_Init_FreeType(&handle) != 0)
            throw Runtime::InvalidOperationException("The font rasteriser did not start");
    }
    ~Library() { FT_Done_FreeType(handle); }
};

namespace {

FT_Face Face(void* face) {
    return static_cast<FT_Face>(face);
}

// Glyph caches beyond this many entries start afresh: a long run of
// changing counters must not grow memory without bound.
constexpr std::size_t MaxCachedGlyphs = 4096;

}  // namespace

std::unique_ptr<Font> Font::Load(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        throw Runtime::FileNotFoundException("Font file not found: " + path);
    std::unique_ptr<Font> font(new Font());
    font->path = path;
    font->library = std::make_shared<Library>();
    FT_Face face = nullptr;
    if (FT_New_Face(font->library->handle, path.c_str(), 0, &face) != 0 || face == nullptr) {
        throw Runtime::FormatException("Not a readable font file: " + path);
    }
    // Stored before the next check, so that its throw releases the face through the font's
    // destructor.
    font->face = face;
    // Every metric is divided by the units per em, so zero cannot be let through.
    if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0)
        throw Runtime::FormatException("Not a scalable font: " + path);
    FT_Select_Charmap(face, FT_ENCODING_UNICODE);
    font->unitsPerEm = static_cast<float>(face->units_per_EM);
    font->ascender = face->ascender;
    font->descender = face->descender;
    font->lineHeight = face->height;
    return font;
}

Font::~Font() {
    // This runs before the members are destroyed, so the face goes while its library still lives.
    if (face != nullptr) FT_Done_Face(Face(face));
}

float Font::Advance(char32_t code, float size) {
    auto found = advances.find(code);
    if (found == advances.end()) {
        FT_Fixed advance = 0;
        FT_UInt index = FT_Get_Char_Index(Face(face), code);
        // Unscaled advances are in font units and serve every size: 1024 units of a 2048 em at
        // size 20 give 10 pixels. A failure is cached as 0.
        if (FT_Get_Advance(Face(face), index, FT_LOAD_NO_SCALE, &advance) != 0) advance = 0;
        found = advances.emplace(code, static_cast<int>(advance)).first;
    }
    return static_cast<float>(found->second) * size / unitsPerEm;
}

// The reference survives the adding of other glyphs, as the map's elements do not move, but not
// the clearing of a full cache.
const GlyphImage& Font::Glyph(char32_t code, float size) {
    int size64 = static_cast<int>(std::lround(size * 64));
    if (size64 < 1) size64 = 1;
    // The size takes the high 32 bits and the character the low 32. Size 12.5 becomes 800 steps of
    // 1/64 pixel.
    std::uint64_t key = (static_cast<std::uint64_t>(size64) << 32) | code;
    if (auto found = glyphs.find(key); found != glyphs.end()) return found->second;
    if (glyphs.size() >= MaxCachedGlyphs) glyphs.clear();

    GlyphImage image;
    FT_Face f = Face(face);
    // At 72 dpi a point is a pixel. The field changes only on success, so a refused size fails the
    // next test and an empty image is cached.
    if (currentSize64 != size64 && FT_Set_Char_Size(f, 0, size64, 72, 72) == 0) currentSize64 = size64;
    if (currentSize64 == size64 &&
        FT_Load_Char(f, code, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_TARGET_NORMAL) == 0 &&
        f->glyph->bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
        const FT_Bitmap& bitmap = f->glyph->bitmap;
        image.width = static_cast<int>(bitmap.width);
        image.height = static_cast<int>(bitmap.rows);
        image.left = f->glyph->bitmap_left;
        image.top = f->glyph->bitmap_top;
        image.coverage.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
        for (int y = 0; y < image.height; ++y) {
            // Rows may be padded in FreeType's buffer, so the source steps by pitch while the copy
            // is packed by width.
            const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
            std::copy(row, row + image.width, image.coverage.begin() + static_cast<std::ptrdiff_t>(y) * image.width);
        }
    }
    return glyphs.emplace(key, std::move(image)).first->second;
}

}  // namespace Platform::Engine::Render

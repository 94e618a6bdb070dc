#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/render/Font.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RichText.h"

namespace Platform::Engine::Render {

// The regular and bold faces text is set in. Bold falls back to regular.
struct FontSet {
    Font* regular = nullptr;
    Font* bold = nullptr;
    Font* For(bool wantBold) const { return wantBold && bold != nullptr ? bold : regular; }
};

struct PlacedGlyph {
    char32_t code = 0;
    float x = 0;         // pen position, from the block's left edge
    float baseline = 0;  // from the block's top edge, downward
    float size = 0;
    bool bold = false;
    bool hasColor = false;
    Color color;
    float alpha = 1;
};

struct PlacedSprite {
    std::uint32_t nameIndex = 0;
    float x = 0;
    float top = 0;  // from the block's top edge, downward
    float size = 0;
    float alpha = 1;
};

// Rich text set into lines: glyph pen positions and sprite boxes inside a
// block of `width` x `height` (the widest line, the lines' height), each
// line aligned horizontally inside the block.
struct TextBlock {
    std::vector<PlacedGlyph> glyphs;
    std::vector<PlacedSprite> sprites;
    std::vector<std::string> spriteNames;
    float width = 0;
    float height = 0;
};

// Sets text at `fontSize` pixels (or units) per em, breaking lines at
// spaces to fit wrapWidth (if above 0; a word longer than the width breaks
// between characters). A line's height is the largest line height of its
// sizes. Reuses the block's storage.
void LayoutText(const RichText& text, const FontSet& fonts, float fontSize, float wrapWidth,
                HorizontalAlignment alignment, TextBlock& block);

}  // namespace Platform::Engine::Render

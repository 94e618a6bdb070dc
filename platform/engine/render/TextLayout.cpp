/*
 * Sets rich text items into lines in one pass, then aligns the lines in a second. Items wait as
 * pending slots with a pen position until a line break, a full line or the end of the text flushes
 * them into placed glyphs and sprites. Each flush also records where the line's output begins and
 * moves `top` down. Alignment has to come last because it needs the widest line, which is known
 * only after the final flush.
 */
#include "platform/engine/render/TextLayout.h"

#include <algorithm>

namespace Platform::Engine::Render {

namespace {

// Points into the text's items, which must therefore stay in place during the layout; x counts
// from the start of the pending line.
struct Slot {
    const RichTextItem* item;
    float x;
    float advance;
};

// Where a line's output begins in the block; it ends where the next line's begins.
struct Line {
    std::size_t glyphBegin;
    std::size_t spriteBegin;
    float width;
};

bool IsSpace(const RichTextItem& item) {
    return item.kind == RichTextItem::Kind::Character && (item.code == ' ' || item.code == '\t');
}

}  // namespace

void LayoutText(const RichText& text, const FontSet& fonts, float fontSize, float wrapWidth,
                HorizontalAlignment alignment, TextBlock& block) {
    block.glyphs.clear();
    block.sprites.clear();
    block.spriteNames = text.spriteNames;
    block.width = 0;
    block.height = 0;
    // The block is already cleared here, so no font or no items yields an empty block of size 0 by
    // 0.
    if (fonts.regular == nullptr || text.items.empty()) return;

    std::vector<Slot> pending;
    std::vector<Line> lines;
    float top = 0;

    auto advanceOf = [&](const RichTextItem& item) {
        float size = fontSize * item.sizeScale;
        // A fixed cell width comes first and holds for sprites too. In ems it scales with the
        // item: 0.6 at size 20 is 12.
        if (item.monospace > 0) return item.monospaceInEm ? item.monospace * size : item.monospace;
        if (item.kind == RichTextItem::Kind::Sprite) return size;
        return fonts.For(item.bold)->Advance(item.code, size);
    };

    // Emits the first `count` pending slots as one line.
    auto flush = [&](std::size_t count) {
        float ascender = 0, descender = 0, lineHeight = 0;
        for (std::size_t i = 0; i < count; ++i) {
            float size = fontSize * pending[i].item->sizeScale;
            Font* font = fonts.For(pending[i].item->bold);
            ascender = std::max(ascender, font->Ascender(size));
            // Descenders count as negative, below the baseline, hence min here and the subtraction
            // in the line's height.
            descender = std::min(descender, font->Descender(size));
            lineHeight = std::max(lineHeight, font->LineHeight(size));
        }
        // A blank line has no items to measure, so it takes the regular face at the base size.
        if (count == 0) {
            ascender = fonts.regular->Ascender(fontSize);
            descender = fonts.regular->Descender(fontSize);
            lineHeight = fonts.regular->LineHeight(fontSize);
        }
        float baseline = top + ascender;
        // Trailing spaces take no width.
        std::size_t visible = count;
        while (visible > 0 && IsSpace(*pending[visible - 1].item)) --visible;
        float width = visible == 0 ? 0 : pending[visible - 1].x + pending[visible - 1].advance;
        lines.push_back({block.glyphs.size(), block.sprites.size(), width});
        for (std::size_t i = 0; i < count; ++i) {
            const RichTextItem& item = *pending[i].item;
            float size = fontSize * item.sizeScale;
            if (item.kind == RichTextItem::Kind::Sprite) {
                // The sprite's box is a square standing partly below the baseline: at size 20 it
                // reaches 16 above and 4 below.
                block.sprites.push_back({item.spriteIndex, pending[i].x, baseline - size * 0.8f, size, item.alpha});
            } else if (!IsSpace(item)) {
                float x = pending[i].x;
                // A monospaced character sits in the middle of its cell.
                if (item.monospace > 0) x += (pending[i].advance - fonts.For(item.bold)->Advance(item.code, size)) / 2;
                block.glyphs.push_back(
                    {item.code, x, baseline, size, item.bold, item.hasColor, item.color, item.alpha});
            }
        }
        block.width = std::max(block.width, width);
        // The larger of the two keeps mixed sizes or faces from overlapping: ascender 18,
        // descender -5 and line height 22 advance by 23.
        top += std::max(lineHeight, ascender - descender);
        pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(count));
        if (!pending.empty()) {
            // What is left after the break starts the next line, so its first slot moves to 0.
            float shift = pending.front().x;
            for (Slot& slot : pending) slot.x -= shift;
        }
    };

    float pen = 0;
    for (const RichTextItem& item : text.items) {
        if (item.kind == RichTextItem::Kind::LineBreak) {
            flush(pending.size());
            pen = 0;
            continue;
        }
        float advance = advanceOf(item);
        // Spaces never start a new line, and the check for pending slots lets an item wider than
        // the limit stand alone. With width 50 and advances of 10, "aaa bbb" overflows at the
        // second b (50 + 10): "aaa " is flushed, the first b moves to 0 and the second lands at
        // 10.
        if (wrapWidth > 0 && !pending.empty() && !IsSpace(item) && pen + advance > wrapWidth) {
            // Break after the line's last space, or else before this character.
            std::size_t breakAt = pending.size();
            for (std::size_t i = pending.size(); i-- > 0;) {
                if (IsSpace(*pending[i].item)) {
                    breakAt = i + 1;
                    break;
                }
            }
            flush(breakAt);
            pen = pending.empty() ? 0 : pending.back().x + pending.back().advance;
        }
        pending.push_back({&item, pen, advance});
        pen += advance;
    }
    // Runs even with nothing pending, so a text that ends in a line break gets a blank last line.
    flush(pending.size());
    block.height = top;

    float share = alignment == HorizontalAlignment::Left ? 0 : alignment == HorizontalAlignment::Center ? 0.5f : 1.0f;
    if (share == 0) return;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        // In a block 100 wide, a line of 60 moves by 20 when centred and by 40 when set right.
        float offset = (block.width - lines[l].width) * share;
        std::size_t glyphEnd = l + 1 < lines.size() ? lines[l + 1].glyphBegin : block.glyphs.size();
        std::size_t spriteEnd = l + 1 < lines.size() ? lines[l + 1].spriteBegin : block.sprites.size();
        for (std::size_t g = lines[l].glyphBegin; g < glyphEnd; ++g) block.glyphs[g].x += offset;
        for (std::size_t s = lines[l].spriteBegin; s < spriteEnd; ++s) block.sprites[s].x += offset;
    }
}

}  // namespace Platform::Engine::Render

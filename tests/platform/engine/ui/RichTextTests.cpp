/*
 * Checks the parser that turns marked-up label text into a list of characters, line breaks and
 * sprites, each with its own style, and the size estimate built on such text. Tags the parser
 * understands vanish from the list and change the style of what follows. Anything it does not
 * understand stays visible as text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RichText.h"

namespace Platform::Engine {
namespace {

// Flattens the parsed items into one string for comparison, with a newline for a break and @ for a
// sprite, so that a lost or extra item shows up.
std::u32string Characters(const RichText& text) {
    std::u32string out;
    for (const RichTextItem& item : text.items) {
        if (item.kind == RichTextItem::Kind::Character) out += item.code;
        if (item.kind == RichTextItem::Kind::LineBreak) out += U'\n';
        if (item.kind == RichTextItem::Kind::Sprite) out += U'@';
    }
    return out;
}

TEST(RichTextTest, TagsAreReadAndUnknownOnesShownAsText) {
    // A known tag with a bad value is kept as text, just like an unknown tag. A byte that is not
    // valid UTF-8 becomes one replacement character. Braces around a number, capitals, a space, a
    // leading hyphen, nothing at all or a name of 33 letters are not icons.
    struct Case {
        const char* text;
        std::u32string shown;
    } cases[] = {
        {"<mspace=0.56em>10k</mspace>", U"10k"},
        {"<color=#FF0000>red</color> plain", U"red plain"},
        {"a<br>b\nc", U"a\nb\nc"},
        {"<sprite name=coin> 5", U"@ 5"},
        {"<sprite=\"Icons\" name=\"gem\">", U"@"},
        {"<b>bold</b><i>x</i>", U"boldx"},
        {"<unknown>x", U"<unknown>x"},
        {"<color=nonsense>x", U"<color=nonsense>x"},
        {"1 < 2 > 0", U"1 < 2 > 0"},
        {"<noparse><b></noparse>", U"<b>"},
        {"caf\xC3\xA9 \xFF!", U"caf\u00E9 \uFFFD!"},
        {"unclosed <b", U"unclosed <b"},
        // Inline icons in braces, as item presentation writes them; other
        // braces are text.
        {"{coin} 60", U"@ 60"},
        {"{gold}{fuel-2}{a_b}", U"@@@"},
        {"Level {0}", U"Level {0}"},
        {"{AppName} {a b} {} {-x} {", U"{AppName} {a b} {} {-x} {"},
        {"{abcdefghijklmnopqrstuvwxyzabcdefg}", U"{abcdefghijklmnopqrstuvwxyzabcdefg}"},
        {"<noparse>{coin}</noparse>", U"{coin}"},
    };
    for (const Case& c : cases) {
        RichText parsed;
        parsed.Parse(c.text, {.fontSize = 36});
        EXPECT_EQ(Characters(parsed), c.shown) << c.text;
    }
    RichText plain;
    // With rich text off, braces are left alone as well as tags.
    plain.Parse("<b>x</b> {coin}", {.fontSize = 36, .richText = false});
    EXPECT_EQ(Characters(plain), U"<b>x</b> {coin}");
    RichText icons;
    icons.Parse("{coin} and <sprite name=gem>", {.fontSize = 36});
    // Both spellings of an icon feed the same list, in order of appearance.
    EXPECT_EQ(icons.spriteNames, (std::vector<std::string>{"coin", "gem"}));
}

TEST(RichTextTest, StylesApplyToTheirSpanOnly) {
    RichText parsed;
    parsed.Parse("<mspace=0.56em>12</mspace>3<color=#00FF0080>g</color><size=50%>s</size><sprite name=coin>",
                 {.fontSize = 40});
    // Two digits, a third digit, g, s and the sprite; the tags add no items of their own.
    ASSERT_EQ(parsed.items.size(), 6u);
    EXPECT_FLOAT_EQ(parsed.items[0].monospace, 0.56f);
    EXPECT_TRUE(parsed.items[0].monospaceInEm);
    EXPECT_EQ(parsed.items[2].monospace, 0);
    EXPECT_TRUE(parsed.items[3].hasColor);
    EXPECT_FLOAT_EQ(parsed.items[3].color.g, 1);
    // The last two hex digits are the alpha: 80 is 128 of 255.
    EXPECT_NEAR(parsed.items[3].color.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_FALSE(parsed.items[4].hasColor);
    EXPECT_FLOAT_EQ(parsed.items[4].sizeScale, 0.5f);
    EXPECT_EQ(parsed.spriteNames.at(parsed.items[5].spriteIndex), "coin");
}

TEST(RichTextTest, ABoldLabelIsBoldUntilATagEndsIt) {
    RichText parsed;
    // The closing tag has no opening partner, yet it ends the bold that came from the style.
    parsed.Parse("a</b>b<b>c", {.fontSize = 40, .bold = true});
    ASSERT_EQ(parsed.items.size(), 3u);
    EXPECT_TRUE(parsed.items[0].bold);
    EXPECT_FALSE(parsed.items[1].bold);
    EXPECT_TRUE(parsed.items[2].bold);
    parsed.Parse("plain", {.fontSize = 40, .bold = true, .richText = false});
    EXPECT_TRUE(parsed.items[0].bold);
}

TEST(RichTextTest, EstimatedSizesUseTheMonospaceWidth) {
    TextStyle style{.fontSize = 100};
    Vector2 mono = EstimateTextSize("<mspace=0.56em>1000k</mspace>", style);
    // 0.56 em at size 100 is 56 a character, for five characters. A line is 1.2 times the font
    // size high, so one takes 120 and two take 240, but an empty text has no height at all.
    EXPECT_FLOAT_EQ(mono.x, 5 * 56);
    EXPECT_FLOAT_EQ(mono.y, 120);
    EXPECT_FLOAT_EQ(EstimateTextSize("a\nb", style).y, 240);
    EXPECT_EQ(EstimateTextSize("", style), (Vector2{0, 0}));
}

}  // namespace
}  // namespace Platform::Engine

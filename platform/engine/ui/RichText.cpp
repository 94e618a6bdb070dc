/*
 * Turns a label's marked-up UTF-8 text into a flat list of items in one left-to-right pass. Parse
 * keeps a running style, which accepted tags change and which is copied into each item as it is
 * appended, so later tags do not affect earlier items. At each position a tag is tried first, then
 * an icon in braces, and whatever neither accepts is decoded as a plain character. Items refer to
 * sprites by index into a list of names filled in the same pass, so the two lists belong together.
 */
#include "platform/engine/ui/RichText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

namespace Platform::Engine {

// Needs index < text.size(), because the lead byte is read unchecked. Index moves on by at least
// one byte even for malformed input, so a loop that decodes until the end terminates.
char32_t DecodeUtf8(std::string_view text, std::size_t& index) {
    constexpr char32_t replacement = 0xFFFD;
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(index);
    if (lead < 0x80) {
        ++index;
        return lead;
    }
    int length = lead >= 0xF0 && lead < 0xF5 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 0;
    // A sequence cut off by the end of the text uses up just its lead byte; the bytes left over
    // are decoded by later calls.
    if (length == 0 || index + length > text.size()) {
        ++index;
        return replacement;
    }
    // The shift leaves the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three, 0x07
    // for four. E2 82 AC starts as 0x2, becomes 0x82 and then 0x20AC.
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        unsigned char next = byte(index + i);
        if ((next & 0xC0) != 0x80) {
            // Stops at the byte that broke the sequence without consuming it, so an ordinary
            // character or a '<' there is still read in its own right.
            index += i;
            return replacement;
        }
        code = (code << 6) | (next & 0x3F);
    }
    index += length;
    // Overlong forms, surrogates and values above 0x10FFFF are well formed byte by byte, so they
    // are rejected after the index has passed the whole sequence and give a single replacement
    // character.
    bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    if (overlong || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return replacement;
    return code;
}

namespace {

// Setting bit 0x20 folds ASCII capitals onto small letters ('A' 0x41 becomes 'a' 0x61). The sizes
// are compared first because std::equal reads as many characters from b as a has.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return (x | 0x20) == (y | 0x20); });
}

// Strips spaces and both kinds of quote from the ends, so a quoted value such as "red" reads like
// a bare one. The result is a view into the same characters, not a copy.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '"' || s.front() == '\'')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '"' || s.back() == '\'')) s.remove_suffix(1);
    return s;
}

// The whole string must be a number: "12px" stops at 'p' and is refused, as is an empty string.
// Callers therefore remove a unit such as % or em first.
std::optional<float> ParseNumber(std::string_view s) {
    float value = 0;
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (error != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

// Returns -1 for a character that is not a hex digit; callers test for a negative value before
// combining digits.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Gives no value for a wrong digit count, a bad digit or an unknown name, and ApplyTag then
// rejects the tag.
std::optional<Color> ParseColor(std::string_view s) {
    s = Trim(s);
    if (!s.empty() && s.front() == '#') {
        s.remove_prefix(1);
        std::array<int, 8> digits{};
        for (std::size_t i = 0; i < s.size(); ++i) {
            // The position is checked before the digit is stored, so more than eight digits end
            // the parse instead of writing past the array.
            if (i >= digits.size() || (digits[i] = HexDigit(s[i])) < 0) return std::nullopt;
        }
        // Maps two hex digits to 0..1. The short forms pass one digit twice, so #F80 reads as
        // #FF8800: 255, 136 and 0 over 255.
        auto channel = [&](int hi, int lo) { return static_cast<float>(hi * 16 + lo) / 255.0f; };
        switch (s.size()) {
            case 3:
                return Color{channel(digits[0], digits[0]), channel(digits[1], digits[1]),
                             channel(digits[2], digits[2])};
            case 4:
                return Color{channel(digits[0], digits[0]), channel(digits[1], digits[1]),
                             channel(digits[2], digits[2]), channel(digits[3], digits[3])};
            case 6:
                return Color{channel(digits[0], digits[1]), channel(digits[2], digits[3]),
                             channel(digits[4], digits[5])};
            case 8:
                return Color{channel(digits[0], digits[1]), channel(digits[2], digits[3]),
                             channel(digits[4], digits[5]), channel(digits[6], digits[7])};
            default:
                return std::nullopt;
        }
    }
    struct Named {
        std::string_view name;
        Color color;
    };
    static constexpr Named names[] = {
        {"white", {1, 1, 1}},         {"black", {0, 0, 0}},
        {"red", {1, 0, 0}},           {"green", {0, 1, 0}},
        {"blue", {0, 0, 1}},          {"yellow", {1, 1, 0}},
        {"orange", {1, 0.5f, 0}},     {"purple", {0.63f, 0.13f, 0.94f}},
        {"grey", {0.5f, 0.5f, 0.5f}}, {"gray", {0.5f, 0.5f, 0.5f}},
        {"cyan", {0, 1, 1}},          {"magenta", {1, 0, 1}},
    };
    for (const Named& named : names) {
        if (EqualsIgnoreCase(named.name, s)) return named.color;
    }
    return std::nullopt;
}

// The value of `key=value` among a tag's attributes, e.g. name=coin in
// `sprite name=coin`.
std::string_view Attribute(std::string_view body, std::string_view key) {
    std::size_t at = 0;
    while ((at = body.find(key, at)) != std::string_view::npos) {
        // The key counts only at the start of a word and directly before '=', so "name" inside a
        // longer attribute name is passed over and the search goes on behind it.
        bool startsWord = at == 0 || body[at - 1] == ' ';
        std::size_t equals = at + key.size();
        if (startsWord && equals < body.size() && body[equals] == '=') {
            std::size_t begin = equals + 1, end = begin;
            if (begin < body.size() && (body[begin] == '"' || body[begin] == '\'')) {
                char quote = body[begin];
                end = body.find(quote, begin + 1);
                // A quote that is not closed takes the rest of the tag as the value.
                if (end == std::string_view::npos) end = body.size();
                return body.substr(begin + 1, end - begin - 1);
            }
            while (end < body.size() && body[end] != ' ') ++end;
            return body.substr(begin, end - begin);
        }
        at = equals;
    }
    return {};
}

// The style in force while parsing. `current` is the template copied into new items; the two
// stacks hold the values of the open color and size tags, so a closing tag brings back the
// enclosing value. Boldness, alpha and monospace have no stack and simply hold their last setting.
struct Style {
    RichTextItem current;
    std::vector<Color> colors;
    std::vector<float> sizes;
};

// Applies a tag; false when it is not one the labels understand (it is then
// shown as text).
bool ApplyTag(std::string_view tag, Style& style, RichText& out, float fontSize) {
    RichTextItem& s = style.current;
    bool closing = !tag.empty() && tag.front() == '/';
    std::string_view body = closing ? tag.substr(1) : tag;
    // The name ends at the first '=' or space, and only '=' starts a value. "color=red" gives
    // "color" and "red", while "sprite name=coin" gives "sprite" and no value, its attributes
    // being read from the body.
    std::size_t split = body.find_first_of("= ");
    std::string_view name = body.substr(0, split);
    std::string_view value =
        split == std::string_view::npos || body[split] != '=' ? std::string_view{} : body.substr(split + 1);
    if (EqualsIgnoreCase(name, "color")) {
        if (closing) {
            if (!style.colors.empty()) style.colors.pop_back();
        } else {
            auto color = ParseColor(value);
            // Bad values are refused before the style is touched, here and in the tags below, so a
            // tag shown as text has no effect on what follows.
            if (!color) return false;
            style.colors.push_back(*color);
        }
        // A closing tag with nothing open is accepted and ignored. Once the stack is empty the
        // label's own colour applies again.
        s.hasColor = !style.colors.empty();
        if (s.hasColor) s.color = style.colors.back();
        return true;
    }
    // Alpha has no closing form: it holds until the next alpha tag, across color tags too, and
    // "</alpha>" falls through to be shown as text.
    if (EqualsIgnoreCase(name, "alpha") && !closing) {
        std::string_view digits = Trim(value);
        if (digits.size() != 3 || digits[0] != '#') return false;
        int hi = HexDigit(digits[1]), lo = HexDigit(digits[2]);
        if (hi < 0 || lo < 0) return false;
        s.alpha = static_cast<float>(hi * 16 + lo) / 255.0f;
        return true;
    }
    if (EqualsIgnoreCase(name, "mspace")) {
        if (closing) {
            s.monospace = 0;
            return true;
        }
        std::string_view number = Trim(value);
        // The length test keeps the subtraction from wrapping on short values and leaves at least
        // one character for the number: "0.6em" gives 0.6 with em set.
        bool em = number.size() > 2 && EqualsIgnoreCase(number.substr(number.size() - 2), "em");
        if (em) number.remove_suffix(2);
        auto width = ParseNumber(number);
        if (!width || *width < 0) return false;
        s.monospace = *width;
        s.monospaceInEm = em;
        return true;
    }
    if (EqualsIgnoreCase(name, "b")) {
        // The closing tag turns bold off outright, even where the label's own style began as bold.
        s.bold = !closing;
        return true;
    }
    if (EqualsIgnoreCase(name, "i") || EqualsIgnoreCase(name, "u") || EqualsIgnoreCase(name, "s")) return true;
    if (EqualsIgnoreCase(name, "size")) {
        if (closing) {
            if (!style.sizes.empty()) style.sizes.pop_back();
        } else {
            std::string_view number = Trim(value);
            bool percent = !number.empty() && number.back() == '%';
            if (percent) number.remove_suffix(1);
            auto size = ParseNumber(number);
            if (!size || *size < 0) return false;
            // Stored as a factor of the label's size, not of the enclosing tag: with a font size
            // of 24, both "36" and "150%" give 1.5, and 50% inside 200% is 0.5. A font size of 0
            // or less cannot be divided by, so an absolute size then counts as 1.
            style.sizes.push_back(percent ? *size / 100 : (fontSize > 0 ? *size / fontSize : 1));
        }
        s.sizeScale = style.sizes.empty() ? 1 : style.sizes.back();
        return true;
    }
    if (EqualsIgnoreCase(name, "br") && !closing) {
        RichTextItem item = s;
        item.kind = RichTextItem::Kind::LineBreak;
        out.items.push_back(item);
        return true;
    }
    if (EqualsIgnoreCase(name, "sprite") && !closing) {
        std::string_view spriteName = Attribute(body, "name");
        if (spriteName.empty()) spriteName = Attribute(body, "index");
        if (spriteName.empty()) return false;
        RichTextItem item = s;
        item.kind = RichTextItem::Kind::Sprite;
        // The index is taken before the name is appended, so it is the position the name is about
        // to get. Repeated sprites add their name again.
        item.spriteIndex = static_cast<std::uint32_t>(out.spriteNames.size());
        out.spriteNames.emplace_back(spriteName);
        out.items.push_back(item);
        return true;
    }
    return false;
}

}  // namespace

namespace {

// The name inside "{name}" when the braces hold an inline icon: lower-case
// letters, digits, '-' and '_', starting with a letter, at most 32 long.
// Anything else ("{0}", "{AppName}", a lone brace) stays text.
std::string_view IconPlaceholder(std::string_view text, std::size_t open) {
    constexpr std::size_t Longest = 32;
    std::size_t close = text.find('}', open + 1);
    // Empty braces, a missing '}' and names over the limit give an empty view, which the caller
    // takes as "not an icon".
    if (close == std::string_view::npos || close == open + 1 || close - open - 1 > Longest) return {};
    std::string_view name = text.substr(open + 1, close - open - 1);
    if (name[0] < 'a' || name[0] > 'z') return {};
    for (char c : name) {
        bool allowed = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!allowed) return {};
    }
    return name;
}

}  // namespace

// Starts from a fresh style, so tags left open in an earlier text do not carry over. Sprite names
// are copied into owned strings, so the text need not outlive the call.
void RichText::Parse(std::string_view text, const TextStyle& textStyle) {
    const bool richTextEnabled = textStyle.richText;
    const float fontSize = textStyle.fontSize;
    const bool bold = textStyle.bold;
    items.clear();
    spriteNames.clear();
    Style style;
    style.current.bold = bold;
    bool noParse = false;
    std::size_t index = 0;
    while (index < text.size()) {
        if (richTextEnabled && text[index] == '<') {
            std::size_t close = text.find('>', index + 1);
            if (close != std::string_view::npos) {
                std::string_view tag = text.substr(index + 1, close - index - 1);
                // Inside noparse just the closing tag is looked for; other tags and braces come
                // out as characters.
                if (noParse) {
                    if (EqualsIgnoreCase(tag, "/noparse")) {
                        noParse = false;
                        index = close + 1;
                        continue;
                    }
                } else if (EqualsIgnoreCase(tag, "noparse")) {
                    noParse = true;
                    index = close + 1;
                    continue;
                } else if (ApplyTag(tag, style, *this, fontSize)) {
                    index = close + 1;
                    continue;
                }
            }
        }
        if (richTextEnabled && !noParse && text[index] == '{') {
            if (std::string_view icon = IconPlaceholder(text, index); !icon.empty()) {
                RichTextItem item = style.current;
                item.kind = RichTextItem::Kind::Sprite;
                item.spriteIndex = static_cast<std::uint32_t>(spriteNames.size());
                spriteNames.emplace_back(icon);
                items.push_back(item);
                // Skips the name and its two braces: "{coin}" moves the index by 6.
                index += icon.size() + 2;
                continue;
            }
        }
        char32_t code = DecodeUtf8(text, index);
        RichTextItem item = style.current;
        if (code == '\n') {
            item.kind = RichTextItem::Kind::LineBreak;
        } else if (code == '\r') {
            // Carriage returns yield no item, so "\r\n" makes one line break. The index has
            // already moved past it in DecodeUtf8.
            continue;
        } else {
            item.kind = RichTextItem::Kind::Character;
            item.code = code;
        }
        items.push_back(item);
    }
}

}  // namespace Platform::Engine

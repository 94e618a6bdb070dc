/*
 * Lower-cases UTF-8 text in a single pass. The string form reserves the input's size and hands
 * over to the append form, which decodes one- and two-byte sequences, maps each code point with
 * the char32_t overload and encodes the result again. No mapping lengthens a letter, so the added
 * text is never longer than the input.
 */
#include "platform/text/TextCase.h"

namespace Platform::Text {

char32_t ToLowerInvariant(char32_t c) {
    if (c < 0x80) return c >= 'A' && c <= 'Z' ? c + 32 : c;
    if (c >= 0xC0 && c <= 0xDE) return c == 0xD7 ? c : c + 32;
    if (c >= 0x100 && c <= 0x17F) {
        // The pair rule below would give U+0131; the plain ASCII letter makes the text one byte
        // shorter.
        if (c == 0x130) return U'i';
        if (c == 0x178) return 0xFF;
        // Upper and lower case are neighbours here, but the upper one is even in some runs and odd
        // in others: U+0100 goes to U+0101, U+0139 to U+013A. U+0138 and U+0149 lie in neither run
        // and stay.
        bool evenUpper = (c <= 0x137) || (c >= 0x14A && c <= 0x177);
        bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (evenUpper && c % 2 == 0) return c + 1;
        if (oddUpper && c % 2 == 1) return c + 1;
        return c;
    }
    if (c >= 0x386 && c <= 0x3AB) {
        if (c == 0x386) return 0x3AC;
        if (c >= 0x388 && c <= 0x38A) return c + 37;
        if (c == 0x38C) return 0x3CC;
        if (c == 0x38E || c == 0x38F) return c + 63;
        if (c >= 0x391 && c != 0x3A2) return c + 32;
        return c;
    }
    if (c >= 0x400 && c <= 0x40F) return c + 80;
    if (c >= 0x410 && c <= 0x42F) return c + 32;
    return c;
}

void AppendLowerInvariant(std::string& out, std::string_view text) {
    const size_t length = text.size();
    for (size_t i = 0; i < length; ++i) {
        unsigned char lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            out += static_cast<char>(ToLowerInvariant(static_cast<char32_t>(lead)));
            continue;
        }
        // Every mapped letter beyond ASCII is a two-byte sequence and maps to
        // one of at most two bytes; longer sequences and stray bytes pass.
        unsigned char next = i + 1 < length ? static_cast<unsigned char>(text[i + 1]) : 0;
        // A sequence cut off at the end has 0 as its next byte, fails this test and is copied.
        if (lead >= 0xC2 && lead <= 0xDF && (next & 0xC0) == 0x80) {
            char32_t lower = ToLowerInvariant(static_cast<char32_t>(((lead & 0x1F) << 6) | (next & 0x3F)));
            if (lower < 0x80) {
                out += static_cast<char>(lower);
            } else {
                out += static_cast<char>(0xC0 | (lower >> 6));
                out += static_cast<char>(0x80 | (lower & 0x3F));
            }
            ++i;
            continue;
        }
        out += static_cast<char>(lead);
    }
}

std::string ToLowerInvariant(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    AppendLowerInvariant(out, text);
    return out;
}

}  // namespace Platform::Text

/*
 * Lower-cases UTF-8 text by code point across Latin, Greek and Cyrillic letters, and copies
 * whatever has no mapping, including bytes that aren't valid UTF-8.
 */
#include "platform/text/TextCase.h"

#include <gtest/gtest.h>

namespace {

using Platform::Text::ToLowerInvariant;

TEST(TextCase, LowerCasesTheSupportedScriptsAndCopiesTheRest) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // The result can differ in length from the input: İ takes two bytes and becomes a one-byte i.
    // After a stray lead byte, decoding picks up again at the next byte, so the X behind \xC3 and
    // a space is still lowered.
    const Case cases[] = {
        {"Reward#1.ID", "reward#1.id"},
        {"", ""},
        {"\xC3\x80\xC3\x89\xC3\x8E\xC3\x95\xC3\x9C\xC3\x9E",
         "\xC3\xA0\xC3\xA9\xC3\xAE\xC3\xB5\xC3\xBC\xC3\xBE"},                      // ÀÉÎÕÜÞ
        {"\xC3\x97\xC3\x9F", "\xC3\x97\xC3\x9F"},                                  // × and ß have no lower case
        {"\xC5\xB8\xC4\x80\xC4\xB9\xC5\x8A", "\xC3\xBF\xC4\x81\xC4\xBA\xC5\x8B"},  // ŸĀĹŊ
        {"\xC4\xB0", "i"},                                                         // İ
        {"\xCE\x91\xCE\xA3\xCE\xA9\xCE\x86", "\xCE\xB1\xCF\x83\xCF\x89\xCE\xAC"},  // ΑΣΩΆ
        {"\xD0\x94\xD0\x81\xD0\xAF", "\xD0\xB4\xD1\x91\xD1\x8F"},                  // ДЁЯ
        {"\xE2\x82\xAC A", "\xE2\x82\xAC a"},                                      // € passes
        {"\xFF\xC3 X\xC3", "\xFF\xC3 x\xC3"},                                      // stray bytes pass
    };
    for (const Case& c : cases) EXPECT_EQ(ToLowerInvariant(c.text), c.expected) << c.text;
    // The overload for a single code point returns a letter that is already lower case unchanged.
    EXPECT_EQ(ToLowerInvariant(U'\u0100'), U'\u0101');
    EXPECT_EQ(ToLowerInvariant(U'\u0101'), U'\u0101');
}

}  // namespace

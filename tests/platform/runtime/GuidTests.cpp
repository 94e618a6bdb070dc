/*
 * Checks how identifiers are generated, written and parsed. New ones come from the default
 * generator, from a generator passed in by the caller or from a GuidSource, and a seeded generator
 * must repeat its sequence. Parsing must undo ToString and refuse text that departs from the
 * 36-character form.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

#include "platform/runtime/Exceptions.h"
#include "platform/runtime/Guid.h"
#include "platform/runtime/Random.h"

namespace {

using Platform::Runtime::Guid;

TEST(GuidTest, NewTextIsLowerCaseHexInGroupsOf8_4_4_4_12WithVersionAndVariant) {
    const std::string text = Guid::NewGuid().ToString();
    ASSERT_EQ(text.size(), 36u);
    for (std::size_t position = 0; position < text.size(); ++position) {
        if (position == 8 || position == 13 || position == 18 || position == 23) {
            EXPECT_EQ(text[position], '-') << text;
        } else {
            EXPECT_TRUE((text[position] >= '0' && text[position] <= '9') ||
                        (text[position] >= 'a' && text[position] <= 'f'))
                << text;
        }
    }
    // Index 14 is the first digit of the third group, after 8 + 1 + 4 + 1 characters, and holds
    // the version.
    EXPECT_EQ(text[14], '4') << text;
    // The variant fixes the top two bits of this digit to 10, which leaves 8, 9, a and b.
    EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos) << text;
}

TEST(GuidTest, NewGuidsDifferAndASeededGeneratorRepeatsItself) {
    std::set<std::string> seen;
    for (int index = 0; index < 100; ++index) seen.insert(Guid::NewGuid().ToString());
    EXPECT_EQ(seen.size(), 100u);

    std::mt19937 first(7);
    std::mt19937 second(7);
    // Any generator of the standard kind can be passed in, and equal seeds must give equal
    // identifiers.
    EXPECT_EQ(Guid::NewGuid(first), Guid::NewGuid(second));

    Platform::Runtime::Random seeded(3);
    Platform::Runtime::Random sameSeed(3);
    const Guid fromRandom = Guid::NewGuid(seeded);
    EXPECT_EQ(fromRandom, Guid::NewGuid(sameSeed));
    EXPECT_EQ(fromRandom.ToString()[14], '4');
    // The generator is taken by reference and moves on, so a second draw from it differs from the
    // first.
    EXPECT_NE(fromRandom, Guid::NewGuid(seeded));
}

// A seeded source repeats its identifiers and never draws from a Random of
// the same seed (the engine's, whose draws belong to the simulation).
TEST(GuidTest, ASeededSourceRepeatsItsIdsApartFromAnyRandomOfItsSeed) {
    Platform::Runtime::GuidSource first(1);
    Platform::Runtime::GuidSource second(1);
    EXPECT_TRUE(first.IsSeeded());
    const Guid a = first.NewGuid();
    EXPECT_EQ(a, second.NewGuid());
    EXPECT_NE(a, first.NewGuid());
    Platform::Runtime::Random engineRandom(1);
    EXPECT_NE(a, Guid::NewGuid(engineRandom));

    Platform::Runtime::GuidSource entropy;
    EXPECT_FALSE(entropy.IsSeeded());
    EXPECT_NE(entropy.NewGuid(), entropy.NewGuid());
}

TEST(GuidTest, TextRoundTripsAndBadTextIsRefused) {
    const Guid guid = Guid::NewGuid();
    EXPECT_EQ(Guid::Parse(guid.ToString()), guid);
    // Parsing takes upper and lower case alike, but the text written back is lower case.
    EXPECT_EQ(Guid::Parse("0123ABCD-4567-89ab-CDEF-0123456789ab").ToString(), "0123abcd-4567-89ab-cdef-0123456789ab");
    EXPECT_TRUE(Guid().IsEmpty());
    EXPECT_EQ(Guid().ToString(), "00000000-0000-0000-0000-000000000000");

    // After the empty text come one digit too few, one too many, a wrong separator and a letter
    // outside the hex digits.
    for (const char* bad : {"", "0123abcd-4567-89ab-cdef-0123456789a", "0123abcd-4567-89ab-cdef-0123456789abc",
                            "0123abcd_4567-89ab-cdef-0123456789ab", "0123abcg-4567-89ab-cdef-0123456789ab"}) {
        EXPECT_FALSE(Guid::TryParse(bad).has_value()) << bad;
        EXPECT_THROW(Guid::Parse(bad), Platform::Runtime::FormatException) << bad;
    }
}

}  // namespace

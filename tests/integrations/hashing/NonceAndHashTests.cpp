/*
 * Pins hashing and random text generation to exact results. Hashes are compared with known
 * digests. The generator is fed ScriptedBytes in place of its secure source, which makes both the
 * chosen characters and the number of batches predictable. With the secure source, only length,
 * alphabet and difference can be checked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <span>
#include <string>
#include <vector>

#include "integrations/hashing/Encryption.h"
#include "integrations/hashing/RandomStringGenerator.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::Cryptography {
namespace {

// Hands out scripted bytes in order and counts the batches asked for.
struct ScriptedBytes {
    // Needs at least one byte before a batch is drawn, because the position is taken modulo the
    // size.
    std::vector<std::uint8_t> bytes;
    std::size_t next = 0;
    int batches = 0;

    RandomStringGenerator::ByteSource Source() {
        // The returned function points back to this object, which must outlive its use. The
        // position runs on from batch to batch and wraps at the end of the script.
        return [this](std::span<std::uint8_t> out) {
            ++batches;
            for (std::uint8_t& byte : out) byte = bytes.at(next++ % bytes.size());
        };
    }
};

TEST(EncryptionTest, GivesTheLowerCaseHexSha256OfTheUtf8Bytes) {
    // The 56-byte input leaves no room for the padding in its 64-byte block, so it covers a hash
    // over two blocks.
    const struct {
        std::string input;
        std::string digest;
    } cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        // "e" with an acute accent: two bytes in UTF-8.
        {"\xC3\xA9", "4a99557e4033c3539de2eb65472017cad5f9557f7a0625a09f1c3f6e2ba69c4c"},
    };
    for (const auto& entry : cases) {
        const std::string digest = Encryption::GenerateSHA256Hash(entry.input);
        EXPECT_EQ(digest.size(), 64u);
        EXPECT_THAT(digest, ::testing::MatchesRegex("[0-9a-f]{64}"));
        EXPECT_EQ(digest, entry.digest) << entry.input;
    }
    EXPECT_EQ(Encryption::GenerateSHA256Hash("nonce"), Encryption::GenerateSHA256Hash("nonce"));
    EXPECT_NE(Encryption::GenerateSHA256Hash("nonce"), Encryption::GenerateSHA256Hash("Nonce"));
}

TEST(RandomStringGeneratorTest, ANonPositiveLengthThrowsAndDrawsNothing) {
    for (const int length : {0, -5}) {
        ScriptedBytes bytes{{1, 2, 3}};
        try {
            RandomStringGenerator::Generate(length, "abc", bytes.Source());
            FAIL() << length;
        } catch (const Platform::Runtime::InvalidOperationException& error) {
            EXPECT_STREQ(error.what(), "Expected nonce to have positive length");
        }
        EXPECT_EQ(bytes.batches, 0);
    }
    EXPECT_THROW(RandomStringGenerator::Generate(4, ""), Platform::Runtime::ArgumentException);
}

TEST(RandomStringGeneratorTest, KeepsBytesBelowTheAlphabetSizeAndThrowsTheOthersAway) {
    // Alphabet of 4: 0..3 are kept in drawing order, anything else skipped;
    // one batch of 16 holds only 5 keepers, so a 7-character text needs two.
    ScriptedBytes bytes{{0, 200, 3, 4, 255, 1, 1, 9, 9, 9, 9, 9, 9, 9, 2, 9}};
    // The first batch keeps 0, 3, 1, 1, 2, giving "wzxxy". The second replays the script and adds
    // 0 and 3, "wz", and its remaining bytes go unused.
    EXPECT_EQ(RandomStringGenerator::Generate(7, "wxyz", bytes.Source()), "wzxxywz");
    EXPECT_EQ(bytes.batches, 2);
}

TEST(RandomStringGeneratorTest, A256CharacterAlphabetKeepsEveryByteSixteenPerBatch) {
    std::string alphabet(256, '\0');
    std::iota(alphabet.begin(), alphabet.end(), '\0');
    // The parentheses matter: they make sixteen elements, where braces would make one element of
    // value 16.
    ScriptedBytes bytes{std::vector<std::uint8_t>(16)};
    std::iota(bytes.bytes.begin(), bytes.bytes.end(), std::uint8_t{240});
    const std::string text = RandomStringGenerator::Generate(32, alphabet, bytes.Source());
    // No byte is rejected, so 32 characters at 16 per batch take exactly two batches.
    EXPECT_EQ(bytes.batches, 2);
    ASSERT_EQ(text.size(), 32u);
    // Plain char may be signed, in which case 240 would read as -16 without the cast.
    EXPECT_EQ(static_cast<std::uint8_t>(text[0]), 240);
    EXPECT_EQ(static_cast<std::uint8_t>(text[15]), 255);
}

TEST(RandomStringGeneratorTest, TheSecureSourceGivesTextsOfTheAskedLengthFromTheAlphabet) {
    const std::string alphabet = "0123456789abcdef";
    EXPECT_EQ(RandomStringGenerator::Generate(1, alphabet).size(), 1u);
    const std::string first = RandomStringGenerator::Generate(64, alphabet);
    EXPECT_THAT(first, ::testing::MatchesRegex("[0-9a-f]{64}"));
    // 2^-256 odds of a false alarm.
    EXPECT_NE(first, RandomStringGenerator::Generate(64, alphabet));
}

}  // namespace
}  // namespace Halvex::Cryptography

/*
 * Feeds random bytes and damaged copies of a valid record to the packed reader and checks that an
 * input ends either in a value or in a PackedFormatException. Both tests hand their inputs to
 * ReadsToValueOrFormatError, which decides the outcome and also checks the writer on whatever was
 * read. The generators have fixed seeds, so a failing input comes up again on the next run. The
 * counters at the end of each test show that the inputs reached the outcomes it is meant to cover.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/serialization/PackedSerialization.h"

namespace {

using namespace Platform::Serialization;
using Bytes = std::vector<uint8_t>;

struct Leaf {
    std::optional<std::string> Name;
    bool Flag = false;
    int32_t Count = 0;
    double Amount = 0.0;
    static constexpr auto PackedMembers() { return Members(&Leaf::Name, &Leaf::Flag, &Leaf::Count, &Leaf::Amount); }
};

struct Branch {
    int32_t Value = 0;
    std::vector<Branch> Children;
    std::map<std::string, std::shared_ptr<Leaf>> Leaves;
    std::vector<std::string> Tags;
    static constexpr auto PackedMembers() {
        // Reserved takes the third place without a member behind it, which keeps Leaves fourth and
        // Tags fifth in the list.
        return Members(&Branch::Value, &Branch::Children, Reserved, &Branch::Leaves, &Branch::Tags);
    }
};

struct Tree {
    bool Ready = false;
    std::shared_ptr<Branch> Root;
    std::map<std::string, int32_t> Counts;
    Leaf Single;
    static constexpr auto PackedMembers() { return Members(&Tree::Ready, &Tree::Root, &Tree::Counts, &Tree::Single); }
};

Tree SampleTree() {
    Tree tree;
    tree.Ready = true;
    tree.Root = std::make_shared<Branch>();
    tree.Root->Value = 1;
    // The last tag holds two-byte UTF-8 characters, so its five bytes make three characters. The
    // letter t is no hex digit, so it ends the escape before it.
    tree.Root->Tags = {"a", "", "\xC3\xA9t\xC3\xA9"};
    tree.Root->Leaves["x"] = std::make_shared<Leaf>(Leaf{"leaf", true, 7, 0.5});
    // A key with a null pointer is a different value from a missing key.
    tree.Root->Leaves["null"] = nullptr;
    tree.Root->Children.resize(2);
    tree.Root->Children[1].Value = -300;
    tree.Root->Children[1].Children.resize(1);
    // 40000 is above the int16 maximum of 32767, as -300 above is below the int8 minimum, so the
    // integers need different widths.
    tree.Root->Children[1].Leaves["deep"] = std::make_shared<Leaf>(Leaf{std::nullopt, false, 40000, -1.0});
    tree.Counts = {{"gold", 1000000}, {"gems", -1}};
    tree.Single = Leaf{std::string(150, 's'), true, 1, 2.0};
    return tree;
}

// Reads the bytes; returns true when they gave a value, false for a clear
// format error. Any other outcome fails the test. A value that was read
// must write and read back to the same bytes.
bool ReadsToValueOrFormatError(const Bytes& input) {
    Tree tree;
    try {
        ReadPackedBytes(input, tree);
    } catch (const PackedFormatException& error) {
        // Only the format exception is caught here, so one of another type leaves the helper and
        // fails the calling test.
        EXPECT_NE(std::string(error.what()), "");
        EXPECT_LE(error.Offset(), input.size());
        return false;
    }
    // Two writes are compared, not the trees: the structs have no equality operator, and a NaN
    // read into Amount would be unequal to itself. The input is left out too, so bytes that differ
    // from the writer's own form of the same value still pass.
    const Bytes written = ToPackedBytes(tree);
    Tree again = FromPackedBytes<Tree>(written);
    EXPECT_EQ(ToPackedBytes(again), written);
    return true;
}

uint8_t InterestingByte(std::mt19937& random) {
    static constexpr uint8_t special[] = {0x00, 0x01, 0x04, 0x7F, 0x80, 0x81, 0x82, 0x83,
                                          0x84, 0x85, 0x86, 0x87, 0x88, 0xFE, 0xFF};
    if (random() % 2 == 0) return special[random() % std::size(special)];
    return static_cast<uint8_t>(random());
}

TEST(PackedFuzz, RandomBytesEndInAValueOrAFormatError) {
    std::mt19937 random(20240611);
    int values = 0;
    for (int i = 0; i < 4000; ++i) {
        // Lengths run from 0 to 95, so empty input is covered.
        Bytes input(random() % 96);
        for (uint8_t& byte : input) byte = InterestingByte(random);
        // Most inputs start like a record so the fuzz reaches past the header.
        if (!input.empty() && random() % 2 == 0) input[0] = static_cast<uint8_t>(random() % 6);
        if (ReadsToValueOrFormatError(input)) ++values;
    }
    // Without this the test would also pass if the reader refused every input.
    EXPECT_GT(values, 0);
}

TEST(PackedFuzz, MutatedRecordsEndInAValueOrAFormatError) {
    const Bytes valid = ToPackedBytes(SampleTree());
    ASSERT_TRUE(ReadsToValueOrFormatError(valid));
    std::mt19937 random(7);
    int values = 0;
    int errors = 0;
    for (int i = 0; i < 6000; ++i) {
        Bytes input = valid;
        const int mutations = 1 + static_cast<int>(random() % 4);
        // Erasing the last byte or resizing to 0 can empty the input, and the remainder by a size
        // of zero below would be undefined.
        for (int m = 0; m < mutations && !input.empty(); ++m) {
            const size_t at = random() % input.size();
            switch (random() % 6) {
                case 0:
                    input[at] = InterestingByte(random);
                    break;
                case 1:
                    input[at] ^= static_cast<uint8_t>(1u << (random() % 8));
                    break;
                case 2:
                    input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), InterestingByte(random));
                    break;
                case 3:
                    input.erase(input.begin() + static_cast<std::ptrdiff_t>(at));
                    break;
                case 4:
                    input.resize(at);
                    break;
                default: {
                    // An extreme int32 where a count or header may be.
                    static constexpr int32_t extremes[] = {-1, -2, 0, 0x7FFFFFFF, INT32_MIN, 0x10000, -0x10000};
                    const int32_t value = extremes[random() % std::size(extremes)];
                    // Writes the value low byte first and stops at the end of the input. For
                    // 0x10000 the bytes are 00 00 01 00; with two bytes left only 00 00 is
                    // written.
                    for (size_t b = 0; b < 4 && at + b < input.size(); ++b) {
                        input[at + b] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * b));
                    }
                }
            }
        }
        if (ReadsToValueOrFormatError(input)) {
            ++values;
        } else {
            ++errors;
        }
    }
    EXPECT_GT(values, 0);
    EXPECT_GT(errors, 0);
}

}  // namespace

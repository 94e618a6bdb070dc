/*
 * Pins down the byte form of a packed amount and its conversion to and from BigNumber. A record is
 * a member count, one length byte per member and then the little-endian values; a lone FF stands
 * for null. The tests compare written bytes, read hand-written records into empty and filled
 * pointers, cut a record short and send a map of records both ways. Packing copies the raw fields,
 * while the way back to BigNumber normalises them.
 */
#include "toolkit/big_numbers/PackedBigNumber.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/serialization/PackedSerialization.h"

namespace {

using Halvex::BigNumber;
using Halvex::BigNumbers::PackedBigNumber;
using Halvex::BigNumbers::ToBigNumber;
using Halvex::BigNumbers::ToPackedBigNumber;
using Platform::Serialization::FromPackedBytes;
using Platform::Serialization::PackedReader;
using Platform::Serialization::PackedWriter;
using Platform::Serialization::ReadPackedBytes;
using Platform::Serialization::ToPackedBytes;
using Bytes = std::vector<uint8_t>;
using Shared = std::shared_ptr<PackedBigNumber>;

// Turns spaced hex pairs into bytes, so "02 FF" gives 2 and 255. A pair that does not begin with a
// hex digit makes std::stoi throw, which fails the test that passed it.
Bytes Hex(const std::string& text) {
    Bytes bytes;
    std::istringstream in(text);
    std::string pair;
    while (in >> pair) bytes.push_back(static_cast<uint8_t>(std::stoi(pair, nullptr, 16)));
    return bytes;
}

TEST(PackedBigNumber, WritesElevenBytes) {
    // The exponent counts powers of a thousand, so 1000 is stored as 1 with exponent 1: 00 00 80
    // 3F is 1.0f and 01 00 00 00 is the exponent.
    EXPECT_EQ(ToPackedBytes(ToPackedBigNumber(BigNumber(1000))), Hex("02 04 04 00 00 80 3F 01 00 00 00"));
    EXPECT_EQ(ToPackedBytes(PackedBigNumber(1.5f, 1)), Hex("02 04 04 00 00 C0 3F 01 00 00 00"));
    EXPECT_EQ(ToPackedBytes(PackedBigNumber(250.0f, 2)), Hex("02 04 04 00 00 7A 43 02 00 00 00"));
    EXPECT_EQ(ToPackedBytes(Shared()), Hex("FF"));
    EXPECT_EQ(ToPackedBytes(std::make_shared<PackedBigNumber>(1.5f, 1)), Hex("02 04 04 00 00 C0 3F 01 00 00 00"));
    // Raw fields are kept: an unnormalised pair is written as it is.
    EXPECT_EQ(ToPackedBytes(PackedBigNumber(1500.0f, 0)), Hex("02 04 04 00 80 BB 44 00 00 00 00"));

    PackedWriter writer;
    PackedBigNumber::Serialize(writer, nullptr);
    EXPECT_EQ(Bytes(writer.Bytes().begin(), writer.Bytes().end()), Hex("FF"));
}

TEST(PackedBigNumber, ReadsTheReferenceCases) {
    struct Case {
        const char* hex;
        Shared existing;
        float coefficient;
        int32_t exponent;
    };
    // A member of length 0 keeps the value of the existing record: lengths 00 04 over (7, 3)
    // change the exponent alone and give (7, 5). With no existing record, members beyond the count
    // read as 0.
    const std::vector<Case> cases = {
        {"00", nullptr, 0.0f, 0},
        {"01 04 00 00 80 3F", nullptr, 1.0f, 0},
        {"02 00 04 05 00 00 00", std::make_shared<PackedBigNumber>(7.0f, 3), 7.0f, 5},
        {"02 04 04 00 00 C0 3F 01 00 00 00", std::make_shared<PackedBigNumber>(7.0f, 3), 1.5f, 1},
        {"02 04 00 00 00 C0 3F", std::make_shared<PackedBigNumber>(7.0f, 3), 1.5f, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hex);
        Shared value = c.existing;
        const Bytes bytes = Hex(c.hex);
        PackedReader reader(bytes);
        PackedBigNumber::Deserialize(reader, value);
        ASSERT_TRUE(value);
        EXPECT_EQ(value->Coefficient, c.coefficient);
        EXPECT_EQ(value->Exponent, c.exponent);
        EXPECT_TRUE(reader.AtEnd());
        if (c.existing) {
            EXPECT_NE(value, c.existing) << "an existing record is replaced, not changed";
        }
    }
    // FF clears a pointer that already held a record instead of leaving it alone.
    Shared value = std::make_shared<PackedBigNumber>(7.0f, 3);
    ReadPackedBytes(Hex("FF"), value);
    EXPECT_EQ(value, nullptr);
}

TEST(PackedBigNumber, ExtraMembersAreSkippedSoTheNextRecordFollows) {
    // The first record announces three members of 4, 4 and 2 bytes. The reader has to step over
    // the unknown AA BB, or the second record would start there and not at its count 02.
    const Bytes bytes = Hex("03 04 04 02 00 00 C0 3F 01 00 00 00 AA BB 02 04 04 00 00 7A 43 02 00 00 00");
    PackedReader reader(bytes);
    Shared first;
    Shared second;
    PackedBigNumber::Deserialize(reader, first);
    PackedBigNumber::Deserialize(reader, second);
    EXPECT_EQ(*first, PackedBigNumber(1.5f, 1));
    EXPECT_EQ(*second, PackedBigNumber(250.0f, 2));
    EXPECT_TRUE(reader.AtEnd());
}

TEST(PackedBigNumber, TruncatedRecordsFail) {
    const Bytes whole = Hex("02 04 04 00 00 C0 3F 01 00 00 00");
    // Sizes 0 to 10 put the cut in the count, the lengths, the float and the integer in turn.
    for (size_t size = 0; size < whole.size(); ++size) {
        Shared value;
        EXPECT_THROW(ReadPackedBytes(std::span(whole.data(), size), value),
                     Platform::Serialization::PackedFormatException)
            << size;
    }
}

TEST(PackedBigNumber, ConvertsRawOutAndNormalisedBack) {
    const PackedBigNumber packed = ToPackedBigNumber(BigNumber(1.5f, 1));
    EXPECT_EQ(packed, PackedBigNumber(1.5f, 1));
    BigNumber authored;
    // Setting the field directly goes round the normalising constructor, so 1500 stays with
    // exponent 0.
    authored.Coefficient = 1500.0f;
    EXPECT_EQ(ToPackedBigNumber(authored), PackedBigNumber(1500.0f, 0)) << "raw fields";
    // 1500 times 1000 to the power 0 becomes 1.5 times 1000 to the power 1.
    const BigNumber back = ToBigNumber(PackedBigNumber(1500.0f, 0));
    EXPECT_EQ(back.Coefficient, 1.5f);
    EXPECT_EQ(back.Exponent, 1);
    EXPECT_EQ(ToBigNumber(std::make_shared<PackedBigNumber>(2.0f, 3)), BigNumber(2.0f, 3));
    EXPECT_THROW(ToBigNumber(Shared()), Platform::Runtime::NullReferenceException);
}

TEST(PackedBigNumber, DictionariesOfAmountsRoundTrip) {
    // The save file keeps amounts by item id, each a record with its header.
    std::map<std::string, Shared> amounts{{"coins", std::make_shared<PackedBigNumber>(12.5f, 4)}, {"none", nullptr}};
    const Bytes bytes = ToPackedBytes(amounts);
    // The map takes 4 bytes, each key 8 bytes plus its text (13 for "coins", 12 for "none"), a
    // full record 11 and a null 1, which makes 41.
    EXPECT_EQ(bytes.size(), 4u + (13 + 11) + (12 + 1));
    const auto read = FromPackedBytes<std::map<std::string, Shared>>(bytes);
    EXPECT_EQ(*read.at("coins"), PackedBigNumber(12.5f, 4));
    EXPECT_EQ(read.at("none"), nullptr);
    const auto byValue = FromPackedBytes<std::map<std::string, PackedBigNumber>>(bytes);
    EXPECT_EQ(byValue.at("none"), PackedBigNumber(0.0f, 0)) << "a missing record held by value reads as (0, 0)";
}

}  // namespace

/*
 * Pins down the packed binary format byte by byte, in both directions. Records list their members
 * in a fixed order; the writer puts out a member count, then the length of each member, then the
 * values, and the reader uses those lengths to skip what it does not know and to leave absent
 * members alone. The tests build up from varints and strings to records, collections and shared
 * holders, then feed in truncated and contradictory data. Expected bytes are written as hex text,
 * so a failure here means that the stored layout has changed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/collections/SlotOrderedDictionary.h"
#include "platform/runtime/DateTimeOffset.h"
#include "platform/runtime/TimeSpan.h"
#include "platform/serialization/PackedSerialization.h"

namespace {

using namespace Platform::Serialization;
using Bytes = std::vector<uint8_t>;

// Reads whitespace-separated pairs, so extra spaces may be used for grouping. Digits run together
// without a space would be parsed as one number and cut down to a single byte.
Bytes Hex(const std::string& text) {
    Bytes bytes;
    std::istringstream in(text);
    std::string pair;
    while (in >> pair) bytes.push_back(static_cast<uint8_t>(std::stoi(pair, nullptr, 16)));
    return bytes;
}

// ---- Records of the shapes the save file uses ----

struct LevelRecord {
    int32_t Level = 0;
    static constexpr auto PackedMembers() { return Members(&LevelRecord::Level); }
    // Runs after a read and lifts the level to at least 1. As the member starts at 0, a test can
    // tell from 1 or 0 whether the hook ran.
    void OnDeserialized() {
        if (Level < 1) Level = 1;
    }
};

struct FlowRecord {
    // Optional because the format tells a null string from an empty one.
    std::optional<std::string> Id;
    bool IsCompleted = false;
    int32_t CurrentStepIndex = 0;
    static constexpr auto PackedMembers() {
        // This order is the order in the data. Moving or removing an entry changes what stored
        // records mean; new members go at the end.
        return Members(&FlowRecord::Id, &FlowRecord::IsCompleted, &FlowRecord::CurrentStepIndex);
    }
};

// The same record in an older build (one member) and a newer one (five,
// one of them reserved).
struct FlowRecordV1 {
    std::optional<std::string> Id;
    static constexpr auto PackedMembers() { return Members(&FlowRecordV1::Id); }
};

struct FlowRecordV2 {
    std::optional<std::string> Id;
    bool IsCompleted = false;
    int32_t CurrentStepIndex = 0;
    double Extra = 0.0;
    static constexpr auto PackedMembers() {
        // Reserved holds index 3 with a length of 0, so Extra stays at index 4.
        return Members(&FlowRecordV2::Id, &FlowRecordV2::IsCompleted, &FlowRecordV2::CurrentStepIndex, Reserved,
                       &FlowRecordV2::Extra);
    }
};

// Covers the collection shapes: plain values, records behind pointers that may be null, and a list
// that may itself be null.
struct Inventory {
    std::map<std::string, int32_t> IntAmounts;
    std::map<std::string, std::shared_ptr<LevelRecord>> Records;
    std::vector<std::string> Ids;
    std::optional<std::vector<std::string>> MaybeIds;
    static constexpr auto PackedMembers() {
        return Members(&Inventory::IntAmounts, &Inventory::Records, &Inventory::Ids, &Inventory::MaybeIds);
    }
};

struct Root {
    bool Flag = false;
    std::shared_ptr<FlowRecord> Flow;
    std::unique_ptr<Inventory> Items;
    LevelRecord Level;
    std::string Name;
    static constexpr auto PackedMembers() {
        // Six entries with the reserved one, so the member count byte is 6 though the struct has
        // five fields.
        return Members(&Root::Flag, &Root::Flow, Reserved, &Root::Items, &Root::Level, &Root::Name);
    }
};

// Records reached through a base class, written by their actual type.
class BaseRecord : public PackedRecord<BaseRecord> {
public:
    int32_t A = 0;
    static constexpr auto PackedMembers() { return Members(&BaseRecord::A); }
};

class DerivedRecord : public PackedRecord<DerivedRecord, BaseRecord> {
public:
    std::string B;
    // The inherited A is listed first, as in BaseRecord, so a reader that knows only the base
    // finds A at index 0 and skips B.
    static constexpr auto PackedMembers() { return Members(&DerivedRecord::A, &DerivedRecord::B); }
};

struct Holder {
    std::shared_ptr<BaseRecord> Held;
    static constexpr auto PackedMembers() { return Members(&Holder::Held); }
};

// Records that replace, or change in place, what a holder already holds.
struct ReplacedRecord {
    int32_t X = 0;
    int32_t Y = 0;
    // Makes a read through a shared pointer build a new object, starting from a copy of the held
    // values, instead of changing the held one.
    static constexpr bool PackedReadReplaces = true;
    static constexpr auto PackedMembers() { return Members(&ReplacedRecord::X, &ReplacedRecord::Y); }
};

// Contains itself through its list, which gives the depth tests a record of unlimited nesting.
struct TreeNode {
    int32_t Value = 0;
    std::vector<TreeNode> Children;
    static constexpr auto PackedMembers() { return Members(&TreeNode::Value, &TreeNode::Children); }
};

// Returns the message of a format error, or "no error", which matches none of the expected
// fragments. Exceptions of other types pass through and fail the test.
std::string ReadError(const Bytes& bytes, auto& value) {
    try {
        ReadPackedBytes(bytes, value);
    } catch (const PackedFormatException& error) {
        return error.what();
    }
    return "no error";
}

// ---- Leaves ----

TEST(PackedFormat, VarintsUseTheShortestTaggedForm) {
    // Values from -120 to 127 take one byte. Bytes 80 to 87, which would be -128 to -121, serve as
    // tags, so -121 needs the tag 86 and its own byte 87. Beyond that, 84 introduces an int16 and
    // 82 an int32, both little-endian: 200 is 00C8, giving 84 C8 00.
    const std::vector<std::pair<int32_t, std::string>> cases = {
        {4, "04"},
        {127, "7F"},
        {128, "84 80 00"},
        {200, "84 C8 00"},
        {-1, "FF"},
        {-120, "88"},
        {-121, "86 87"},
        {-128, "86 80"},
        {-129, "84 7F FF"},
        {32767, "84 FF 7F"},
        {32768, "82 00 80 00 00"},
        {40000, "82 40 9C 00 00"},
        {-40000, "82 C0 63 FF FF"},
        {INT32_MIN, "82 00 00 00 80"},
    };
    for (const auto& [value, hex] : cases) {
        PackedWriter writer;
        writer.WriteVarint(value);
        EXPECT_EQ(Bytes(writer.Bytes().begin(), writer.Bytes().end()), Hex(hex)) << value;
        // The predicted size must equal the bytes actually written.
        EXPECT_EQ(PackedWriter::VarintSize(value), Hex(hex).size()) << value;
        const Bytes bytes = Hex(hex);
        PackedReader reader(bytes);
        EXPECT_EQ(reader.ReadVarint(), value) << hex;
        EXPECT_TRUE(reader.AtEnd());
    }
}

TEST(PackedFormat, VarintReaderAcceptsEveryTagAndRejectsValuesBeyondInt32) {
    // These are wider or unsigned forms than the writer picks for the values above: 87, 85, 83 and
    // 81 introduce unsigned values of 1, 2, 4 and 8 bytes, and 80 a signed 8-byte one. They are
    // accepted as long as the value fits an int32.
    const std::vector<std::pair<std::string, int32_t>> accepted = {
        {"87 FF", 255},
        {"85 FF FF", 65535},
        {"83 FF FF FF 7F", INT32_MAX},
        {"81 FF FF FF 7F 00 00 00 00", INT32_MAX},
        {"80 00 00 00 80 FF FF FF FF", INT32_MIN},
    };
    for (const auto& [hex, value] : accepted) {
        const Bytes bytes = Hex(hex);
        PackedReader reader(bytes);
        EXPECT_EQ(reader.ReadVarint(), value) << hex;
    }
    // The first is 2147483648, one above the int32 maximum, and the fourth is -2147483649, one
    // below the minimum. The last is a different case: an int16 tag with only one of its two
    // bytes.
    for (const std::string hex : {"83 00 00 00 80", "81 00 00 00 80 00 00 00 00", "81 FF FF FF FF FF FF FF FF",
                                  "80 FF FF FF 7F FF FF FF FF", "80 00 00 00 80 00 00 00 00", "84 01"}) {
        const Bytes bytes = Hex(hex);
        PackedReader reader(bytes);
        EXPECT_THROW(reader.ReadVarint(), PackedFormatException) << hex;
    }
}

TEST(PackedFormat, StringsInTheUtf8FormAndTheUtf16FormOnRead) {
    // The header is the bitwise complement of the UTF-8 byte count, so 3 becomes -4, or FC FF FF
    // FF. The UTF-16 length follows, then the bytes.
    EXPECT_EQ(ToPackedBytes(std::string("abc")), Hex("FC FF FF FF 03 00 00 00 61 62 63"));
    // The complement of 0 would be -1, which already means null, so an empty string is a bare zero
    // header with no second length.
    EXPECT_EQ(ToPackedBytes(std::string()), Hex("00 00 00 00"));
    EXPECT_EQ(ToPackedBytes(std::optional<std::string>()), Hex("FF FF FF FF"));
    // "é" is 2 UTF-8 bytes and 1 code unit, U+1F600 4 bytes and 2 code units.
    EXPECT_EQ(ToPackedBytes(std::string("\xC3\xA9\xF0\x9F\x98\x80")), Hex("F9 FF FF FF 03 00 00 00 C3 A9 F0 9F 98 80"));

    EXPECT_EQ(FromPackedBytes<std::optional<std::string>>(Hex("FF FF FF FF")), std::nullopt);
    EXPECT_EQ(FromPackedBytes<std::optional<std::string>>(Hex("00 00 00 00")), std::string());
    // A plain string cannot hold null, so null reads as empty.
    EXPECT_EQ(FromPackedBytes<std::string>(Hex("FF FF FF FF")), "");
    // The UTF-16 form: a positive header counts code units; a surrogate pair
    // joins, an unpaired surrogate becomes U+FFFD.
    EXPECT_EQ(FromPackedBytes<std::string>(Hex("03 00 00 00 61 00 E9 00 62 00")),
              "a\xC3\xA9"
              "b");
    EXPECT_EQ(FromPackedBytes<std::string>(Hex("02 00 00 00 3D D8 00 DE")), "\xF0\x9F\x98\x80");
    EXPECT_EQ(FromPackedBytes<std::string>(Hex("01 00 00 00 3D D8")), "\xEF\xBF\xBD");
}

TEST(PackedFormat, LeavesAreLittleEndian) {
    EXPECT_EQ(ToPackedBytes(true), Hex("01"));
    EXPECT_EQ(ToPackedBytes(int32_t{3}), Hex("03 00 00 00"));
    EXPECT_EQ(ToPackedBytes(1.0f), Hex("00 00 80 3F"));
    EXPECT_EQ(ToPackedBytes(int16_t{-2}), Hex("FE FF"));
    EXPECT_EQ(ToPackedBytes(1.0), Hex("00 00 00 00 00 00 F0 3F"));
    // True is written as 1, but a 2 reads as true as well.
    EXPECT_TRUE(FromPackedBytes<bool>(Hex("02")));
}

// ---- Records ----

TEST(PackedFormat, RecordsWriteCountLengthsAndMembers) {
    // Count 1, member length 4, then the int32.
    EXPECT_EQ(ToPackedBytes(LevelRecord{3}), Hex("01 04 03 00 00 00"));
    // A null record is the single byte FF in place of the member count.
    EXPECT_EQ(ToPackedBytes(std::shared_ptr<LevelRecord>()), Hex("FF"));
    EXPECT_EQ(FromPackedBytes<std::shared_ptr<LevelRecord>>(Hex("FF")), nullptr);

    FlowRecord fresh;
    // All lengths come before all values: count 3, lengths 4, 1 and 4, then a null string header,
    // the bool and the int32.
    EXPECT_EQ(ToPackedBytes(fresh), Hex("03 04 01 04 FF FF FF FF 00 00 00 00 00"));
    FlowRecord done{std::nullopt, true, 5};
    const Bytes doneBytes = ToPackedBytes(done);
    EXPECT_EQ(Bytes(doneBytes.end() - 5, doneBytes.end()), Hex("01 05 00 00 00"));
    FlowRecord named{"intro", true, 5};
    // The string member takes 0D, or 13 bytes: a 4-byte header, a 4-byte UTF-16 length and 5
    // letters. FA FF FF FF is the complement of 5.
    EXPECT_EQ(ToPackedBytes(named), Hex("03 0D 01 04 FA FF FF FF 05 00 00 00 69 6E 74 72 6F 01 05 00 00 00"));

    const FlowRecord read = FromPackedBytes<FlowRecord>(ToPackedBytes(named));
    EXPECT_EQ(read.Id, "intro");
    EXPECT_TRUE(read.IsCompleted);
    EXPECT_EQ(read.CurrentStepIndex, 5);
}

TEST(PackedFormat, HookRunsAfterEveryReadOfARecordButNotForNull) {
    // FB FF FF FF is -5, which the hook raises to 1. A count of 0 reads no members but still runs
    // the hook, giving 1; the null record FF leaves the starting 0.
    EXPECT_EQ(FromPackedBytes<LevelRecord>(Hex("01 04 FB FF FF FF")).Level, 1);
    EXPECT_EQ(FromPackedBytes<LevelRecord>(Hex("01 04 07 00 00 00")).Level, 7);
    EXPECT_EQ(FromPackedBytes<LevelRecord>(Hex("00")).Level, 1);
    EXPECT_EQ(FromPackedBytes<LevelRecord>(Hex("FF")).Level, 0);
}

TEST(PackedFormat, NewerRecordsReadTheKnownMembersAndSkipTheRestByLength) {
    FlowRecordV2 newer{"id", true, 9, 2.5};
    Bytes bytes = ToPackedBytes(newer);
    // The first byte is the member count and the lengths follow it, so index 4 is the length of
    // the fourth member.
    EXPECT_EQ(bytes[0], 5);
    EXPECT_EQ(bytes[4], 0) << "the reserved member is written empty";
    bytes.push_back(0x42);  // whatever follows the record

    PackedReader reader(bytes);
    FlowRecord older;
    // Three members are read by type; the remaining two, of 0 and 8 bytes, are passed over using
    // their stored lengths.
    ReadPackedValue(reader, older);
    EXPECT_EQ(older.Id, "id");
    EXPECT_TRUE(older.IsCompleted);
    EXPECT_EQ(older.CurrentStepIndex, 9);
    EXPECT_EQ(reader.ReadByte(), 0x42) << "the next value starts right after the skipped members";
}

TEST(PackedFormat, OlderRecordsLeaveMissingMembersAtTheirStartingValues) {
    const Bytes bytes = ToPackedBytes(FlowRecordV1{"old"});
    const FlowRecordV2 fresh = FromPackedBytes<FlowRecordV2>(bytes);
    EXPECT_EQ(fresh.Id, "old");
    EXPECT_FALSE(fresh.IsCompleted);
    EXPECT_EQ(fresh.CurrentStepIndex, 0);
    EXPECT_EQ(fresh.Extra, 0.0);

    // Reading into a live object keeps its own values for members past the stored count, not the
    // defaults of the type.
    FlowRecordV2 existing{"before", true, 4, 1.5};
    ReadPackedBytes(bytes, existing);
    EXPECT_EQ(existing.Id, "old");
    EXPECT_TRUE(existing.IsCompleted);
    EXPECT_EQ(existing.CurrentStepIndex, 4);
    EXPECT_EQ(existing.Extra, 1.5);
}

TEST(PackedFormat, AbsentMembersAndDisagreeingLengths) {
    // A length of 0 keeps the starting value though the count includes it.
    FlowRecord existing{"keep", true, 3};
    // Count 3 with lengths 0, 0 and 4, so the only value present is 7 for the third member.
    ReadPackedBytes(Hex("03 00 00 04 07 00 00 00"), existing);
    EXPECT_EQ(existing.Id, "keep");
    EXPECT_TRUE(existing.IsCompleted);
    EXPECT_EQ(existing.CurrentStepIndex, 7);
    // A known member is read by its type whatever its stated length.
    EXPECT_EQ(FromPackedBytes<LevelRecord>(Hex("01 01 09 00 00 00")).Level, 9);
}

TEST(PackedFormat, NestedRecordsCollectionsAndLongMembersRoundTrip) {
    Root root;
    root.Flag = true;
    root.Flow = std::make_shared<FlowRecord>(FlowRecord{"flow", false, 2});
    root.Items = std::make_unique<Inventory>();
    root.Items->IntAmounts = {{"gold", 5}, {"gems", -3}};
    // The null entry checks that a key with a null record survives as an entry and does not
    // vanish.
    root.Items->Records = {{"a", std::make_shared<LevelRecord>(LevelRecord{4})}, {"missing", nullptr}};
    root.Items->Ids = {"x", "", "z"};
    root.Level.Level = 12;
    root.Name = std::string(40000, 'n');  // a member length of five bytes

    const Bytes bytes = ToPackedBytes(root);
    ASSERT_EQ(bytes[0], 6);
    EXPECT_EQ(bytes[1], 1) << "bool";
    // That is 4 bytes of count and lengths, 12 for the string "flow", 1 for the bool and 4 for the
    // int32.
    EXPECT_EQ(bytes[2], 0x15) << "flow record of 21 bytes";
    EXPECT_EQ(bytes[3], 0) << "reserved";
    // The name's length starts at index 6 because the five lengths before it take one byte each.
    // The items must stay at 127 bytes or less for this to hold; they are 106 here. 40008 is 9C48,
    // stored low byte first.
    const Bytes nameLength(bytes.begin() + 6, bytes.begin() + 11);
    EXPECT_EQ(nameLength, Hex("82 48 9C 00 00")) << "8 + 40000 bytes";

    const Root read = FromPackedBytes<Root>(bytes);
    EXPECT_TRUE(read.Flag);
    ASSERT_TRUE(read.Flow);
    EXPECT_EQ(read.Flow->Id, "flow");
    EXPECT_EQ(read.Flow->CurrentStepIndex, 2);
    ASSERT_TRUE(read.Items);
    EXPECT_EQ(read.Items->IntAmounts, root.Items->IntAmounts);
    ASSERT_EQ(read.Items->Records.size(), 2u);
    EXPECT_EQ(read.Items->Records.at("a")->Level, 4);
    EXPECT_EQ(read.Items->Records.at("missing"), nullptr);
    EXPECT_EQ(read.Items->Ids, root.Items->Ids);
    EXPECT_EQ(read.Items->MaybeIds, std::nullopt);
    EXPECT_EQ(read.Level.Level, 12);
    EXPECT_EQ(read.Name, root.Name);
    // Writing the copy again gives identical bytes, which also covers fields not compared one by
    // one. Sorted maps make the order repeatable.
    EXPECT_EQ(ToPackedBytes(read), bytes);
}

TEST(PackedFormat, CollectionEncodings) {
    // An int32 entry count, then each key directly followed by its value, with no lengths per
    // entry.
    EXPECT_EQ(ToPackedBytes(std::map<std::string, int32_t>{{"a", 1}}),
              Hex("01 00 00 00 FE FF FF FF 01 00 00 00 61 01 00 00 00"));
    EXPECT_EQ(ToPackedBytes(std::vector<std::string>{"a"}), Hex("01 00 00 00 FE FF FF FF 01 00 00 00 61"));
    // A null list uses the count -1, the same four bytes as a null string.
    EXPECT_EQ(ToPackedBytes(std::optional<std::vector<int32_t>>()), Hex("FF FF FF FF"));
    // A stored null reads as empty into a collection held by value.
    std::map<std::string, int32_t> amounts{{"old", 1}};
    ReadPackedBytes(Hex("FF FF FF FF"), amounts);
    EXPECT_TRUE(amounts.empty());
    // Ordered and hashed maps share one layout, so data written from one can be read into the
    // other.
    const auto hashed = FromPackedBytes<std::unordered_map<std::string, int32_t>>(
        ToPackedBytes(std::map<std::string, int32_t>{{"a", 1}, {"b", 2}}));
    EXPECT_EQ(hashed.size(), 2u);
    EXPECT_EQ(hashed.at("b"), 2);
}

TEST(PackedFormat, RecordsHeldThroughABaseAreWrittenByTheirActualType) {
    auto derived = std::make_shared<DerivedRecord>();
    derived->A = 1;
    derived->B = "b";
    Holder holder{derived};
    // The holder has one member of 16 bytes, which is a two-member DerivedRecord: lengths 4 and 9,
    // A as 1, then "b". Writing by the declared type would have lost B.
    EXPECT_EQ(ToPackedBytes(holder), Hex("01 10 02 04 09 01 00 00 00 FE FF FF FF 01 00 00 00 62"));
    const IPackedRecord& asInterface = *derived;
    // The interface reference must also reach the derived members.
    EXPECT_EQ(ToPackedBytes(asInterface), ToPackedBytes(*derived));

    // Reading into the held object reads its actual type too.
    Holder target{std::make_shared<DerivedRecord>()};
    ReadPackedBytes(ToPackedBytes(holder), target);
    EXPECT_EQ(dynamic_cast<DerivedRecord&>(*target.Held).B, "b");
    // Into nothing, the declared type is made.
    const Holder fresh = FromPackedBytes<Holder>(ToPackedBytes(holder));
    ASSERT_TRUE(fresh.Held);
    // Only A is known to BaseRecord; B is skipped by its length, so the read still succeeds.
    EXPECT_EQ(fresh.Held->A, 1);
}

TEST(PackedFormat, HoldersReplaceOrChangeInPlaceAsTheRecordDeclares) {
    // Count 2, X absent with length 0, and Y present with the value 5.
    const Bytes onlyY = Hex("02 00 04 05 00 00 00");
    auto replaced = std::make_shared<ReplacedRecord>(ReplacedRecord{7, 3});
    // A second owner keeps the first object alive, so its address and values can still be compared
    // after the read.
    const auto original = replaced;
    ReadPackedBytes(onlyY, replaced);
    EXPECT_NE(replaced, original) << "a new object";
    EXPECT_EQ(replaced->X, 7) << "starting from the held values";
    EXPECT_EQ(replaced->Y, 5);
    EXPECT_EQ(original->Y, 3) << "the old object is untouched";

    auto inPlace = std::make_shared<FlowRecord>(FlowRecord{"same", false, 1});
    const auto before = inPlace;
    // FlowRecord does not ask for replacement, so the change must be visible through the other
    // owner too.
    ReadPackedBytes(ToPackedBytes(FlowRecord{std::nullopt, true, 2}), inPlace);
    EXPECT_EQ(inPlace, before);
    EXPECT_TRUE(before->IsCompleted);

    // A stored null clears this pointer, whichever way the record is read otherwise.
    ReadPackedBytes(Hex("FF"), inPlace);
    EXPECT_EQ(inPlace, nullptr);
}

// ---- Bad input ----

TEST(PackedFormat, EveryTruncationIsAClearError) {
    Root root;
    root.Flow = std::make_shared<FlowRecord>(FlowRecord{"flow", true, 2});
    root.Items = std::make_unique<Inventory>();
    root.Items->IntAmounts = {{"gold", 5}};
    root.Items->Records = {{"a", std::make_shared<LevelRecord>(LevelRecord{4})}};
    root.Items->Ids = {"x"};
    root.Name = "name";
    const Bytes bytes = ToPackedBytes(root);
    // Tries each cut from zero bytes up to one short of complete. Which message appears depends on
    // whether the cut hits a value or leaves too little room for an announced entry count, so
    // either is accepted.
    for (size_t size = 0; size < bytes.size(); ++size) {
        const Bytes prefix(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size));
        Root target;
        EXPECT_THAT(ReadError(prefix, target),
                    testing::AnyOf(testing::HasSubstr("the data ends inside"), testing::HasSubstr("cannot fit")))
            << size;
    }
}

struct ListRecord {
    std::vector<int32_t> Values;
    static constexpr auto PackedMembers() { return Members(&ListRecord::Values); }
};

TEST(PackedFormat, HostileLengthsAndCountsAreRejectedBeforeUse) {
    struct Case {
        std::string hex;
        const char* message;
    };
    // A level record: count 1 of an int32 member.
    for (const Case& c : std::vector<Case>{
             {"01 FF 00", "negative length -1"},
             {"02 04 82 FF FF FF 7F 00 00 00 00", "the data ends inside an unknown member"},
         }) {
        // The first case has a member length of -1. In the second the level is read normally, then
        // the unknown member claims 2147483647 bytes with none left.
        LevelRecord target;
        EXPECT_THAT(ReadError(Hex(c.hex), target), testing::HasSubstr(c.message)) << c.hex;
    }
    // A record of one list.
    for (const Case& c : std::vector<Case>{
             {"01 04 FF FF FF 7F", "a list of 2147483647 entries cannot fit in the 0 bytes left"},
             {"01 04 02 00 00 00 01 00 00 00", "cannot fit in the 4 bytes left"},
             {"01 04 FE FF FF FF", "negative count -2"},
         }) {
        // The count is checked against the bytes left before the entries are read: two int32
        // entries need 8 bytes where 4 remain. Only -1 means null, so -2 is an error.
        ListRecord target;
        EXPECT_THAT(ReadError(Hex(c.hex), target), testing::HasSubstr(c.message)) << c.hex;
    }
    // A record of one string.
    for (const Case& c : std::vector<Case>{
             {"01 04 00 00 00 80 00 00 00 00", "the UTF-8 bytes of a string (2147483647 bytes needed, 0 left)"},
             {"01 04 FF FF FF 7F", "the UTF-16 code units of a string"},
             {"01 04 FD FF FF FF FF FF FF FF 61 62", "negative UTF-16 length"},
         }) {
        // 00 00 00 80 is the int32 minimum, whose complement is 2147483647 bytes. A positive
        // header selects UTF-16 instead. FD FF FF FF announces 2 bytes, but the UTF-16 length
        // after it is -1.
        FlowRecordV1 target;
        EXPECT_THAT(ReadError(Hex(c.hex), target), testing::HasSubstr(c.message)) << c.hex;
    }
    std::map<std::string, int32_t> duplicated;
    // Both entries have the key "a", with values 1 and 2; neither silently wins.
    EXPECT_THAT(
        ReadError(Hex("02 00 00 00 FE FF FF FF 01 00 00 00 61 01 00 00 00 FE FF FF FF 01 00 00 00 61 02 00 00 00"),
                  duplicated),
        testing::HasSubstr("same key twice"));
}

TEST(PackedFormat, ErrorsNameTheOffsetAndTheRecordsBeingRead) {
    Root target;
    // Root, then its flow record whose bool member is cut off.
    const Bytes bytes = Hex("06 01 0D 00 00 00 00 00 03 04 01 04 FF FF FF FF");
    try {
        ReadPackedBytes(bytes, target);
        FAIL() << "no error";
    } catch (const PackedFormatException& error) {
        EXPECT_EQ(error.Offset(), bytes.size());
        EXPECT_THAT(error.what(), testing::HasSubstr("at offset 16"));
        EXPECT_THAT(error.what(),
                    testing::HasSubstr("(anonymous namespace)::Root > (anonymous namespace)::FlowRecord"));
        EXPECT_THAT(error.what(), testing::HasSubstr("a byte"));
    }
}

TEST(PackedFormat, NestingDepthIsBoundedOnReadAndWrite) {
    // 100 nested one-child nodes: count 2, lengths 4 and 1 (read by type
    // all the same), the value, a child count of 1, then the child.
    Bytes bytes;
    for (int i = 0; i < 100; ++i) {
        const Bytes node = Hex("02 04 01 00 00 00 00 01 00 00 00");
        bytes.insert(bytes.end(), node.begin(), node.end());
    }
    TreeNode target;
    // The innermost node announces a child that is not there, so the depth limit has to be hit
    // before the end of the data is.
    EXPECT_THAT(ReadError(bytes, target), testing::HasSubstr("nested deeper than 64"));

    TreeNode deep;
    TreeNode* node = &deep;
    // Each list gets exactly one child, so no list reallocates and the pointer to the newest node
    // stays valid.
    for (int i = 0; i < 100; ++i) node = &node->Children.emplace_back();
    // Writing too deep a tree is a misuse by the caller, not bad data, and so raises a different
    // exception type from reading.
    EXPECT_THROW(ToPackedBytes(deep), Platform::Runtime::InvalidOperationException);

    TreeNode shallow;
    // Breadth is not depth: siblings do not use up the nesting limit.
    shallow.Children.resize(3);
    shallow.Children[1].Children.resize(2);
    shallow.Children[1].Children[0].Value = 8;
    EXPECT_EQ(FromPackedBytes<TreeNode>(ToPackedBytes(shallow)).Children[1].Children[0].Value, 8);
}

TEST(PackedFormat, WriterIsReusableWithoutGrowing) {
    PackedWriter writer;
    FlowRecord record{"name", true, 1};
    WritePackedValue(writer, record);
    // Copied out because the writer is cleared and filled again before the comparison.
    const Bytes first(writer.Bytes().begin(), writer.Bytes().end());
    writer.Clear();
    WritePackedValue(writer, record);
    EXPECT_EQ(Bytes(writer.Bytes().begin(), writer.Bytes().end()), first);
}

// ---- Time stamps and slot-ordered dictionaries ----

TEST(PackedFormat, TimeStampsAreUtcTicksThenOffsetMinutesThenSixZeroBytes) {
    using Platform::Runtime::DateTimeOffset;
    // Zero ticks and a zero offset make all 16 bytes zero.
    EXPECT_EQ(ToPackedBytes(DateTimeOffset::MinValue()), Bytes(16, 0));
    // 1970-01-01 00:00 UTC is 621355968000000000 ticks; read at +02:00.
    const auto epochAtTwo = DateTimeOffset::UnixEpoch().ToOffset(Platform::Runtime::TimeSpan::FromHours(2));
    // Eight bytes of UTC ticks, then 78 00, which is 120 minutes. The ticks are those of the epoch
    // itself and are not shifted by the offset.
    const Bytes bytes = Hex("00 80 B5 F7 F5 7F 9F 08 78 00 00 00 00 00 00 00");
    EXPECT_EQ(ToPackedBytes(epochAtTwo), bytes);
    EXPECT_TRUE(FromPackedBytes<DateTimeOffset>(bytes).EqualsExact(epochAtTwo));

    // The kind bits and the padding are ignored on read.
    const Bytes marked = Hex("00 80 B5 F7 F5 7F 9F 48 00 00 AA BB CC DD EE FF");
    EXPECT_TRUE(FromPackedBytes<DateTimeOffset>(marked).EqualsExact(DateTimeOffset::UnixEpoch()));

    DateTimeOffset target;
    // The tick count here lies above the largest representable date even with the kind bits clear.
    EXPECT_THAT(ReadError(Hex("FF FF FF FF FF FF FF 3F 00 00 00 00 00 00 00 00"), target),
                testing::HasSubstr("out of range"));
    // C4 FF is -60 minutes. Applied to tick 0, it would put the local clock before the earliest
    // date.
    EXPECT_THAT(ReadError(Hex("00 00 00 00 00 00 00 00 C4 FF 00 00 00 00 00 00"), target),  // year 1 at -01:00
                testing::HasSubstr("out of range"));
    // Ticks and offset are complete, but only three of the six padding bytes are present; padding
    // is ignored in value, not in length.
    EXPECT_THAT(ReadError(Hex("00 80 B5 F7 F5 7F 9F 08 00 00 00 00 00"), target), testing::HasSubstr("padding"));
}

TEST(PackedFormat, SlotOrderedDictionariesWriteInSlotOrderAndReadNullAsEmpty) {
    using Dictionary = Platform::Collections::SlotOrderedDictionary<std::string, int32_t>;
    Dictionary dictionary;
    dictionary.Add("b", 2);
    dictionary.Add("a", 1);
    dictionary.Add("c", 3);
    // Frees the first slot, which the next Add takes over, so slot order differs from insertion
    // order.
    dictionary.Remove("b");
    dictionary.Add("d", 4);  // b's slot: first in the file
    const Bytes bytes = ToPackedBytes(dictionary);
    // The entries are d, a and c with the values 4, 1 and 3, in the same layout as a plain map.
    EXPECT_EQ(bytes, Hex("03 00 00 00 "
                         "FE FF FF FF 01 00 00 00 64  04 00 00 00 "
                         "FE FF FF FF 01 00 00 00 61  01 00 00 00 "
                         "FE FF FF FF 01 00 00 00 63  03 00 00 00"));
    const Dictionary read = FromPackedBytes<Dictionary>(bytes);
    EXPECT_EQ(read, dictionary);
    std::vector<std::string> order;
    // Reading adds entries in file order to an empty dictionary, which brings back the same
    // iteration order.
    for (const auto& [key, value] : read) order.push_back(key);
    EXPECT_THAT(order, testing::ElementsAre("d", "a", "c"));

    Dictionary filled = dictionary;
    // The null count replaces the three entries already held instead of leaving them.
    ReadPackedBytes(Hex("FF FF FF FF"), filled);
    EXPECT_TRUE(filled.Empty());

    Dictionary target;
    // Same rule as for standard maps: a repeated key is an error, not an overwrite.
    EXPECT_THAT(ReadError(Hex("02 00 00 00 FE FF FF FF 01 00 00 00 61 01 00 00 00 "
                              "FE FF FF FF 01 00 00 00 61 02 00 00 00"),
                          target),
                testing::HasSubstr("same key twice"));
}

}  // namespace

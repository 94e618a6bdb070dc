/*
 * Pins the packed binary form of the save records: exact bytes, tolerance for shorter and longer
 * records, the repairs done while reading, and behaviour on damaged input. As the expected bytes
 * show, a record starts with its member count, then one length per member, then the member bodies
 * in declared order, with no names. Most tests write a record with ToPackedBytes or spell its
 * bytes with Hex, then read it through Read and compare. The root record holds its parts by shared
 * pointer, so a null part and a default part are different results.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "game/save_records/GameSaveData.h"
#include "platform/runtime/DateTimeOffset.h"
#include "platform/runtime/Guid.h"
#include "platform/serialization/PackedSerialization.h"
#include "toolkit/big_numbers/BigNumber.h"

namespace Halvex::Cragwight::Saving::Testing {

using Platform::Runtime::DateTimeOffset;
using Platform::Serialization::FromPackedBytes;
using Platform::Serialization::Members;
using Platform::Serialization::PackedFormatException;
using Platform::Serialization::PackedReader;
using Platform::Serialization::ReadPackedValue;
using Platform::Serialization::Reserved;
using Platform::Serialization::ToPackedBytes;
using Bytes = std::vector<uint8_t>;

using BigNumbers::PackedBigNumber;
using DailyLoginRewards::DailyLoginRewardsSaveData;
using IdleIncome::IdleIncomeSaveData;
using Inventory::InventorySaveData;
using Levels::LevelSaveData;
using LevelUpgrades::LevelUpgradesSaveData;

// Parses hex pairs split by whitespace. The spaces are required: "0104" would be taken as one
// number, 260, and cut down to the byte 04.
Bytes Hex(const std::string& text) {
    Bytes bytes;
    std::istringstream in(text);
    std::string pair;
    while (in >> pair) bytes.push_back(static_cast<uint8_t>(std::stoi(pair, nullptr, 16)));
    return bytes;
}
// Gives the raw characters with no length or terminator; the caller writes the string header in
// front.
Bytes Text(const std::string& text) {
    return Bytes(text.begin(), text.end());
}
Bytes Zeros(size_t count) {
    return Bytes(count, 0);
}
Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes bytes;
    for (const Bytes& part : parts) bytes.insert(bytes.end(), part.begin(), part.end());
    return bytes;
}

// Reads into a fresh T, so members the bytes do not supply show their defaults or what the read
// makes of them.
template <class T>
T Read(const Bytes& bytes) {
    return FromPackedBytes<T>(bytes);
}

// A null or wrongly sized text fails before parsing. 36 is 32 hex digits plus four dashes, and
// upper-case digits are refused.
bool IsGuidText(const std::optional<std::string>& text) {
    return text && text->size() == 36 && Platform::Runtime::Guid::TryParse(*text).has_value() &&
           text->find_first_of("ABCDEF") == std::string::npos;
}

// ---- The worked examples ----

TEST(SaveRecordLayout, TheWorkedExamplesByteForByte) {
    // One member, four bytes long, then the value 3 with its lowest byte first.
    EXPECT_EQ(ToPackedBytes(LevelSaveData{3}), Hex("01 04 03 00 00 00"));
    // 1000 is stored as coefficient 1.0 (00 00 80 3F) and exponent 1, so an exponent step stands
    // for a factor of 1000.
    EXPECT_EQ(ToPackedBytes(BigNumbers::ToPackedBigNumber(BigNumber(1000.0f))),
              Hex("02 04 04 00 00 80 3F 01 00 00 00"));
    // A string that is not empty starts with the complement of its byte length: FC FF FF FF is -4,
    // which is ~3. The character count 3 follows, then the text itself.
    EXPECT_EQ(ToPackedBytes(std::optional<std::string>("abc")), Hex("FC FF FF FF 03 00 00 00 61 62 63"));
    // Null is the length -1, which no complemented length can collide with: one byte of text
    // already gives -2.
    EXPECT_EQ(ToPackedBytes(std::optional<std::string>()), Hex("FF FF FF FF"));
    // A null record is the single byte FF in the place where the member count would stand.
    EXPECT_EQ(ToPackedBytes(std::shared_ptr<LevelSaveData>()), Hex("FF"));
    EXPECT_EQ(ToPackedBytes(DailyLoginRewardsSaveData{}), Join({Hex("02 04 10"), Zeros(20)}));
    EXPECT_EQ(ToPackedBytes(IdleIncomeSaveData{}), Join({Hex("01 10"), Zeros(16)}));
}

// The whole file, assembled by hand from the layout: a meta record longer
// than 127 bytes takes a three-byte length.
TEST(SaveRecordLayout, TheWholeFileIsTheRootRecordAndNothingElse) {
    GameSaveData save;
    save.CreateIfNull();
    // CreateIfNull gives the meta record a fresh random id, so a fixed one must replace it before
    // bytes can be compared.
    save.MetaSaveData->SDKUserId = "00000000-0000-4000-8000-000000000000";
    save.MetaSaveData->LastSaveTimestamp = DateTimeOffset::UnixEpoch();
    save.MetaSaveData->SessionCount = 2;
    save.InventorySaveData->IntStackableItemAmounts.Add("g", 5);
    save.InventorySaveData->BigNumberStackableItemAmounts.Add("s", PackedBigNumber(1.0f, 1));
    save.LevelSaveData->Level = 3;

    const Bytes nullString = Hex("FF FF FF FF");
    // The id takes 2C, or 44 bytes: two four-byte numbers, DB FF FF FF (~36) and 24 00 00 00 (36),
    // and 36 characters. The 13 lengths add up to 124, and with the 14 header bytes the record has
    // 138.
    const Bytes meta = Join({
        Hex("0D 04 2C 04 10 10 04 10 04 04 08 00 00 04"),  // 13 lengths: the two reserved ones are 0
        nullString,                                        // FirebaseUserId
        Hex("DB FF FF FF 24 00 00 00"), Text("00000000-0000-4000-8000-000000000000"),
        nullString,                                // AppleUserId
        Zeros(16), Zeros(16),                      // first and last session
        nullString,                                // FirstSessionAppVersion
        Hex("00 80 B5 F7 F5 7F 9F 08"), Zeros(8),  // LastSaveTimestamp: 1970-01-01 UTC
        nullString,                                // LastSaveAppVersion
        Hex("02 00 00 00"), Zeros(8), Zeros(4),    // sessions, play time, ads
    });
    // The root header below spells this size as 8A 00, so a mistake in the hand-made bytes shows
    // up here first.
    ASSERT_EQ(meta.size(), 138u);
    // The first dictionary takes 17 bytes (11): a count of 4, a key of 9 and an amount of 4. The
    // second takes 24 (18), because its amount is an 11-byte record. The empty list is a bare
    // count of 4. With the 4 header bytes that makes 49.
    const Bytes inventory = Join({
        Hex("03 11 18 04"),
        Hex("01 00 00 00 FE FF FF FF 01 00 00 00 67 05 00 00 00"),
        Hex("01 00 00 00 FE FF FF FF 01 00 00 00 73 02 04 04 00 00 80 3F 01 00 00 00"),
        Hex("00 00 00 00"),
    });
    // The header has nine lengths. 01 is the flag; 84 announces a two-byte length, 8A 00, for the
    // meta record's 138 bytes; the next two 00 are the reserved members. Then come 12 (18), 31
    // (49), 17 (23), 06 and 06, and the bodies follow in the same order.
    const Bytes expected = Join({
        Hex("09 01 84 8A 00 00 00 12 31 17 06 06"),
        Hex("00"),
        meta,
        Hex("01 10"),
        Zeros(16),
        inventory,
        Hex("02 04 10"),
        Zeros(20),
        Hex("01 04 00 00 00 00"),
        Hex("01 04 03 00 00 00"),
    });
    EXPECT_EQ(ToPackedBytes(save), expected);
    GameSaveData read = Read<GameSaveData>(expected);
    EXPECT_EQ(read, save);
}

// ---- Version tolerance ----

// The meta record of a build before the reserved members and the ads count.
struct MetaSaveDataWithTenMembers {
    // These members match the first ten of the current meta record in type and order. Since the
    // bytes carry no names, position alone decides which member a value lands in.
    std::optional<std::string> FirebaseUserId, SDKUserId, AppleUserId;
    DateTimeOffset FirstSessionTimestamp, LastSessionTimestamp;
    std::optional<std::string> FirstSessionAppVersion;
    DateTimeOffset LastSaveTimestamp;
    std::optional<std::string> LastSaveAppVersion;
    int32_t SessionCount = 0;
    double TotalPlaytimeSeconds = 0.0;
    static constexpr auto PackedMembers() {
        using M = MetaSaveDataWithTenMembers;
        return Members(&M::FirebaseUserId, &M::SDKUserId, &M::AppleUserId, &M::FirstSessionTimestamp,
                       &M::LastSessionTimestamp, &M::FirstSessionAppVersion, &M::LastSaveTimestamp,
                       &M::LastSaveAppVersion, &M::SessionCount, &M::TotalPlaytimeSeconds);
    }
};

TEST(SaveRecordVersions, AMetaRecordOfTenMembersReadsWithTheLaterOnesAtTheirDefaults) {
    MetaSaveDataWithTenMembers old;
    old.SDKUserId = "player";
    old.LastSessionTimestamp = DateTimeOffset::UnixEpoch();
    old.LastSaveAppVersion = "1.0";
    old.SessionCount = 4;
    old.TotalPlaytimeSeconds = 12.5;
    const Bytes bytes = ToPackedBytes(old);
    // The first byte is the member count, so this confirms that the input really is the short
    // form.
    ASSERT_EQ(bytes[0], 10);

    const auto meta = Read<MetaSaveData>(bytes);
    EXPECT_EQ(meta.SDKUserId, "player");
    EXPECT_EQ(meta.FirebaseUserId, std::nullopt);
    EXPECT_TRUE(meta.LastSessionTimestamp.EqualsExact(DateTimeOffset::UnixEpoch()));
    EXPECT_EQ(meta.LastSaveAppVersion, "1.0");
    EXPECT_EQ(meta.SessionCount, 4);
    EXPECT_EQ(meta.TotalPlaytimeSeconds, 12.5);
    // The eleventh to thirteenth members are not in the input, so the ads count keeps its default.
    EXPECT_EQ(meta.TotalAdsWatchedCount, 0);
}

// The root record of a later build with two more members.
struct GameSaveDataWithElevenMembers {
    // The first nine positions repeat the current root record, including the two reserved ones,
    // and the new members stand at the end. A member inserted earlier would shift all that follow
    // it.
    bool ForceOverwriteLocalSaveGame = false;
    std::shared_ptr<MetaSaveData> Meta;
    std::shared_ptr<IdleIncomeSaveData> IdleIncome;
    std::shared_ptr<InventorySaveData> Inventory;
    std::shared_ptr<DailyLoginRewardsSaveData> DailyLoginRewards;
    std::shared_ptr<LevelUpgradesSaveData> LevelUpgrades;
    std::shared_ptr<LevelSaveData> Level;
    int32_t Later = 0;
    std::optional<std::string> Latest;
    static constexpr auto PackedMembers() {
        using G = GameSaveDataWithElevenMembers;
        return Members(&G::ForceOverwriteLocalSaveGame, &G::Meta, Reserved, Reserved, &G::IdleIncome, &G::Inventory,
                       &G::DailyLoginRewards, &G::LevelUpgrades, &G::Level, &G::Later, &G::Latest);
    }
};

TEST(SaveRecordVersions, ARootRecordOfElevenMembersReadsTheNineAndSkipsTheRestByLength) {
    GameSaveDataWithElevenMembers later;
    later.ForceOverwriteLocalSaveGame = true;
    later.Meta = std::make_shared<MetaSaveData>();
    later.Meta->SessionCount = 9;
    later.Level = std::make_shared<LevelSaveData>(LevelSaveData{6});
    later.LevelUpgrades = std::make_shared<LevelUpgradesSaveData>();
    later.LevelUpgrades->LevelsPerId.Add("CiderCart", 2);
    later.Later = 77;
    later.Latest = std::string(200, 'x');  // a long member: a three-byte length to skip
    const Bytes bytes = ToPackedBytes(later);
    ASSERT_EQ(bytes[0], 11);

    // The reader is made by hand, not through Read, so that the test can ask where it stopped. A
    // skip of the wrong size would leave it short of the end.
    PackedReader reader(bytes);
    GameSaveData save;
    ReadPackedValue(reader, save);
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_TRUE(save.ForceOverwriteLocalSaveGame);
    ASSERT_TRUE(save.MetaSaveData);
    EXPECT_EQ(*save.MetaSaveData, *later.Meta);
    EXPECT_EQ(save.LevelSaveData->Level, 6);
    EXPECT_EQ(save.LevelUpgradesSaveData->LevelsPerId.At("CiderCart"), 2);
    EXPECT_EQ(save.IdleIncomeSaveData, nullptr);  // stored as missing: filled by CreateIfNull, not by the read
    EXPECT_EQ(save.InventorySaveData, nullptr);
}

// ---- Read hooks and defaults ----

TEST(SaveRecordReads, ALevelBelowOneReadsAsOne) {
    // The inputs are 0, -5 (FB FF FF FF), a member of length zero, and 3. The first three are
    // raised to 1, while 3 passes unchanged.
    const std::vector<std::pair<std::string, int32_t>> cases = {
        {"01 04 00 00 00 00", 1}, {"01 04 FB FF FF FF", 1}, {"01 00", 1}, {"01 04 03 00 00 00", 3}};
    for (const auto& [hex, level] : cases) EXPECT_EQ(Read<LevelSaveData>(Hex(hex)).Level, level) << hex;
    // A new record is not a read: it keeps 0 for the level controller.
    EXPECT_EQ(LevelSaveData{}.Level, 0);
}

TEST(SaveRecordReads, NullCollectionsReadAsEmpty) {
    InventorySaveData inventory;
    inventory.IntStackableItemAmounts.Add("currency-1", 3);
    inventory.SimpleInventoryItemIds.push_back("hat");
    // Each of the three members is the count -1, the null collection. The record is filled
    // beforehand, so the read has to clear old contents and not just leave empty collections
    // alone.
    Platform::Serialization::ReadPackedBytes(Hex("03 04 04 04 FF FF FF FF FF FF FF FF FF FF FF FF"), inventory);
    EXPECT_TRUE(inventory.IntStackableItemAmounts.Empty());
    EXPECT_TRUE(inventory.BigNumberStackableItemAmounts.Empty());
    EXPECT_TRUE(inventory.SimpleInventoryItemIds.empty());
    EXPECT_TRUE(Read<LevelUpgradesSaveData>(Hex("01 04 FF FF FF FF")).LevelsPerId.Empty());

    // A missing amount record inside the dictionary reads as (0, 0).
    const auto amounts =
        Read<InventorySaveData>(Hex("03 04 0E 04 00 00 00 00 01 00 00 00 FE FF FF FF 01 00 00 00 73 FF 00 00 00 00"));
    // The dictionary's length 0E is 14: a count of 4 bytes, the key "s" in 9, and a single FF for
    // the null amount.
    EXPECT_EQ(amounts.BigNumberStackableItemAmounts.At("s"), PackedBigNumber(0.0f, 0));
}

TEST(SaveRecordReads, AnEmptyInstallationIdBecomesANewGuidAndAPresentOneStays) {
    EXPECT_TRUE(IsGuidText(MetaSaveData().SDKUserId));
    // Each construction makes its own id, so two new records differ.
    EXPECT_NE(MetaSaveData().SDKUserId, MetaSaveData().SDKUserId);

    MetaSaveData meta;
    // An empty and a null id are stored as different bytes, yet both are replaced with a new id on
    // reading.
    for (const std::optional<std::string>& stored : {std::optional<std::string>(""), std::optional<std::string>()}) {
        meta.SDKUserId = stored;
        const Bytes bytes = ToPackedBytes(meta);
        const auto read = Read<MetaSaveData>(bytes);
        EXPECT_TRUE(IsGuidText(read.SDKUserId)) << (stored ? "empty" : "null");
    }
    meta.SDKUserId = "kept-id";
    EXPECT_EQ(Read<MetaSaveData>(ToPackedBytes(meta)).SDKUserId, "kept-id");
}

TEST(SaveRecordReads, AZeroLengthMemberKeepsItsDefault) {
    // Every meta member absent but the ads count: the id is made, the rest
    // stays at its default.
    const auto meta = Read<MetaSaveData>(Hex("0D 00 00 00 00 00 00 00 00 00 00 00 00 04 07 00 00 00"));
    EXPECT_EQ(meta.TotalAdsWatchedCount, 7);
    EXPECT_EQ(meta.SessionCount, 0);
    EXPECT_EQ(meta.FirebaseUserId, std::nullopt);
    EXPECT_TRUE(IsGuidText(meta.SDKUserId));

    // Nine members, all of length zero: the parts stay null pointers, and the read does not create
    // them.
    const auto save = Read<GameSaveData>(Hex("09 00 00 00 00 00 00 00 00 00"));
    EXPECT_FALSE(save.ForceOverwriteLocalSaveGame);
    EXPECT_EQ(save.MetaSaveData, nullptr);
    EXPECT_EQ(save.LevelSaveData, nullptr);
}

TEST(SaveRecordReads, EmptyAndNullStringsStayApart) {
    MetaSaveData meta;
    meta.FirebaseUserId = "";
    meta.AppleUserId = std::nullopt;
    const Bytes bytes = ToPackedBytes(meta);
    // FirebaseUserId comes first, right after the 14-byte header.
    EXPECT_EQ(Bytes(bytes.begin() + 14, bytes.begin() + 18), Hex("00 00 00 00"));
    const auto read = Read<MetaSaveData>(bytes);
    // Compared with an empty string and not just tested for text, because null and empty must both
    // survive the round trip as themselves.
    EXPECT_EQ(read.FirebaseUserId, std::string());
    EXPECT_EQ(read.AppleUserId, std::nullopt);
}

// ---- The root record's helpers ----

TEST(GameSaveDataTest, CreateIfNullFillsOnlyWhatIsMissing) {
    GameSaveData save;
    auto level = std::make_shared<LevelSaveData>(LevelSaveData{4});
    save.LevelSaveData = level;
    save.CreateIfNull();
    // Compares pointers: the record that was already there must be the same object, not an equal
    // copy.
    EXPECT_EQ(save.LevelSaveData, level);
    ASSERT_TRUE(save.MetaSaveData && save.IdleIncomeSaveData && save.InventorySaveData &&
                save.DailyLoginRewardsSaveData && save.LevelUpgradesSaveData);
    EXPECT_TRUE(IsGuidText(save.MetaSaveData->SDKUserId));
    EXPECT_EQ(save.DailyLoginRewardsSaveData->CurrentRewardIndex, 0);
    EXPECT_TRUE(save.DailyLoginRewardsSaveData->LastClaimedDate.EqualsExact(DateTimeOffset::MinValue()));
    EXPECT_TRUE(save.InventorySaveData->IntStackableItemAmounts.Empty());
}

TEST(GameSaveDataTest, SetSharesTheOthersRecordsButNotItsFlag) {
    GameSaveData cloud;
    cloud.ForceOverwriteLocalSaveGame = true;
    cloud.CreateIfNull();
    GameSaveData local;
    // The parts are shared, not cloned, so afterwards a change made through one save is visible
    // through the other.
    local.Set(cloud);
    EXPECT_FALSE(local.ForceOverwriteLocalSaveGame);
    EXPECT_EQ(local.MetaSaveData, cloud.MetaSaveData);
    EXPECT_EQ(local.IdleIncomeSaveData, cloud.IdleIncomeSaveData);
    EXPECT_EQ(local.InventorySaveData, cloud.InventorySaveData);
    EXPECT_EQ(local.DailyLoginRewardsSaveData, cloud.DailyLoginRewardsSaveData);
    EXPECT_EQ(local.LevelUpgradesSaveData, cloud.LevelUpgradesSaveData);
    EXPECT_EQ(local.LevelSaveData, cloud.LevelSaveData);
}

// ---- A whole, filled save ----

GameSaveData FilledSave() {
    GameSaveData save;
    save.CreateIfNull();
    MetaSaveData& meta = *save.MetaSaveData;
    meta.FirebaseUserId = "cloud-user";
    // Replaces the random id from CreateIfNull; otherwise two calls of this function could not
    // give equal bytes.
    meta.SDKUserId = "3f2b8c1e-9a4d-4e7b-8c21-5d6f7a8b9c0d";
    meta.AppleUserId = "";
    meta.FirstSessionTimestamp = DateTimeOffset(2024, 3, 1, 8, 0, 0, {});
    meta.LastSessionTimestamp = DateTimeOffset(2024, 6, 11, 21, 15, 30, 250, {});
    meta.FirstSessionAppVersion = "0.9.0";
    meta.LastSaveTimestamp = DateTimeOffset(2024, 6, 11, 22, 0, 1, {});
    // The last character takes two bytes in UTF-8, so the text has 8 bytes but 7 characters and
    // the two numbers in the string header differ.
    meta.LastSaveAppVersion = "1.2.3 \xC3\xA9";
    meta.SessionCount = 41;
    meta.TotalPlaytimeSeconds = 98765.4321;
    meta.TotalAdsWatchedCount = 12;
    save.IdleIncomeSaveData->LastClaimedTime = DateTimeOffset(2024, 6, 11, 20, 0, 0, {});
    InventorySaveData& inventory = *save.InventorySaveData;
    for (const char* id : {"currency-1", "currency-2", "currency-3", "hard-currency", "currency-4"}) {
        // Derives a distinct-looking amount from the id's length: "currency-1" has 10 characters
        // and gets 10007, "hard-currency" has 13 and gets 13007.
        inventory.IntStackableItemAmounts.Add(id, static_cast<int32_t>(std::string(id).size() * 1000 + 7));
    }
    inventory.IntStackableItemAmounts.Remove("currency-2");  // a hole, refilled below
    inventory.IntStackableItemAmounts.Add("currency-6", -3);
    inventory.BigNumberStackableItemAmounts.Add("soft-currency", BigNumbers::ToPackedBigNumber(BigNumber(1.5f, 4)));
    inventory.BigNumberStackableItemAmounts.Add("gems-total", PackedBigNumber(999.25f, 0));
    inventory.BigNumberStackableItemAmounts.Add("prestige", PackedBigNumber(7.0f, 120));
    // The repeated id is deliberate input: the list must keep duplicates and their order.
    inventory.SimpleInventoryItemIds = {"golden-pick", "golden-pick", "lantern"};
    save.DailyLoginRewardsSaveData->CurrentRewardIndex = 5;
    save.DailyLoginRewardsSaveData->LastClaimedDate = DateTimeOffset(2024, 6, 11, 0, 0, 5, {});
    save.LevelUpgradesSaveData->LevelsPerId.Add("CiderCart", 17);
    save.LevelUpgradesSaveData->LevelsPerId.Add("MinerSpeed", 3);
    save.LevelSaveData->Level = 8;
    return save;
}

TEST(GameSaveDataTest, AFilledSaveReadsBackEqualAndWritesTheSameBytesEveryTime) {
    const GameSaveData save = FilledSave();
    const Bytes bytes = ToPackedBytes(save);
    EXPECT_EQ(ToPackedBytes(save), bytes);
    EXPECT_EQ(ToPackedBytes(FilledSave()), bytes);  // a second run of the same play

    const auto read = Read<GameSaveData>(bytes);
    EXPECT_EQ(read, save);
    // Writing what was read must give the same bytes, so the dictionary order has to survive the
    // read as well.
    EXPECT_EQ(ToPackedBytes(read), bytes);
    std::vector<std::string> order;
    for (const auto& [id, amount] : read.InventorySaveData->IntStackableItemAmounts) order.push_back(id);
    // "currency-6" was added last but stands second, because it took the slot that removing
    // "currency-2" had freed.
    EXPECT_THAT(order, ::testing::ElementsAre("currency-1", "currency-6", "currency-3", "hard-currency", "currency-4"));
}

// Damaged saves end in a read or a format error, never anything else.
TEST(GameSaveDataTest, DamagedSavesReadOrFailWithAFormatError) {
    const Bytes original = ToPackedBytes(FilledSave());
    // The fixed seed gives the same damage on every run, so a round number in a failure message
    // can be reproduced.
    std::mt19937 random(6128);
    int failures = 0;
    for (int round = 0; round < 3000; ++round) {
        Bytes bytes = original;
        const int edits = 1 + static_cast<int>(random() % 4);
        for (int edit = 0; edit < edits; ++edit) {
            const size_t at = random() % bytes.size();
            switch (random() % 3) {
                case 0:
                    bytes[at] = static_cast<uint8_t>(random());
                    break;
                case 1:
                    // Cuts the save off at a random point; later edits of the same round then work
                    // on the shorter bytes.
                    bytes.resize(at);
                    break;
                default:
                    bytes[at] ^= static_cast<uint8_t>(1u << (random() % 8));
                    break;
            }
            // A cut at position 0 leaves nothing, and the next edit would then take a remainder by
            // zero. The byte put back is a root member count of 9 with no lengths after it.
            if (bytes.empty()) bytes.push_back(0x09);
        }
        try {
            // What was read writes and reads back to the same bytes (bytes,
            // not values: a damaged float may be a NaN).
            const Bytes written = ToPackedBytes(Read<GameSaveData>(bytes));
            // The damaged bytes are not the yardstick, because reading may repair them: a level of
            // -5 becomes 1. After one read and write the form must be stable. An exception of
            // another type is not caught below and fails the test.
            EXPECT_EQ(ToPackedBytes(Read<GameSaveData>(written)), written) << "round " << round;
        } catch (const PackedFormatException&) {
            ++failures;
        }
    }
    // Without a single rejected save the loop would say nothing about the error path.
    EXPECT_GT(failures, 0);
}

}  // namespace Halvex::Cragwight::Saving::Testing

/*
 * Checks the JSON text form of a save: a filled record must survive writing and reading, a sparse
 * cloud document must read with its gaps as null, and bad input must raise a FormatException that
 * names the member's path. FullRecord feeds both the round trip and the error cases. The latter
 * edit its text by searching for exact fragments, so its values and the fragments have to change
 * together.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "game/save_records/json/GameSaveDataJson.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::Cragwight::Saving::SaveJson {
namespace {

using Platform::Runtime::DateTimeOffset;
using Platform::Runtime::FormatException;
using Platform::Runtime::TimeSpan;

// Every member set, time stamps in two offsets and to the tick.
GameSaveData FullRecord() {
    GameSaveData record;
    record.CreateIfNull();
    record.ForceOverwriteLocalSaveGame = true;
    MetaSaveData& meta = *record.MetaSaveData;
    meta.FirebaseUserId = "user-1";
    meta.SDKUserId = "0f8fad5b-d9cb-469f-a165-70867728950e";
    meta.AppleUserId = "";  // empty, not null
    // A tick is 100 nanoseconds, so 1234567 ticks are 0.1234567 seconds and fill all seven
    // fraction digits of the text.
    meta.FirstSessionTimestamp = DateTimeOffset(2024, 1, 2, 3, 4, 5, TimeSpan(0, 0, 0)).AddTicks(1234567);
    meta.LastSessionTimestamp = DateTimeOffset(2024, 5, 10, 9, 30, 0, TimeSpan(-8, 0, 0));
    // A single tick is the smallest step a time stamp can hold; a text with fewer than seven
    // fraction digits would lose it.
    meta.LastSaveTimestamp = DateTimeOffset(2024, 5, 10, 18, 0, 0, TimeSpan(9, 0, 0)).AddTicks(1);
    meta.LastSaveAppVersion = "1.2.3";
    // The error cases look for this value as "SessionCount":42 in the text.
    meta.SessionCount = 42;
    meta.TotalPlaytimeSeconds = 12345.678901234;
    meta.TotalAdsWatchedCount = 7;
    record.IdleIncomeSaveData->LastClaimedTime = DateTimeOffset(2024, 5, 9, 23, 59, 59, TimeSpan(0, 0, 0));
    record.InventorySaveData->IntStackableItemAmounts.Add("hard-currency", 12);
    record.InventorySaveData->IntStackableItemAmounts.Add("currency-1", -3);
    record.InventorySaveData->BigNumberStackableItemAmounts.Add("soft-currency", {1.5f, 1});
    // JSON has no number for infinity, so the coefficient is written as the string "Infinity". The
    // exponent is the largest 32-bit signed integer.
    record.InventorySaveData->BigNumberStackableItemAmounts.Add("overflowed",
                                                                {std::numeric_limits<float>::infinity(), 2147483647});
    record.InventorySaveData->SimpleInventoryItemIds = {"hat", "hat", "boots"};
    record.DailyLoginRewardsSaveData->CurrentRewardIndex = 3;
    record.DailyLoginRewardsSaveData->LastClaimedDate = DateTimeOffset(2024, 5, 10, 2, 10, 0, TimeSpan(9, 0, 0));
    record.LevelUpgradesSaveData->LevelsPerId.Add("MinerSpeed", 4);
    record.LevelSaveData->Level = 6;
    return record;
}

// Dictionaries read back in key order; compare them as sets.
TEST(GameSaveDataJson, EveryMemberRoundTripsThroughItsText) {
    const GameSaveData record = FullRecord();
    const std::string text = GameSaveDataToJsonText(record);
    const GameSaveData read = GameSaveDataFromJsonText(text);
    EXPECT_EQ(read, record);
    // Goes beyond the comparison above: the +09:00 offset itself has to come back, not merely the
    // same moment in time.
    EXPECT_TRUE(read.MetaSaveData->LastSaveTimestamp.EqualsExact(record.MetaSaveData->LastSaveTimestamp));
    EXPECT_NE(text.find("\"LastSessionTimestamp\":\"2024-05-10T09:30:00.0000000-08:00\""), std::string::npos);
    EXPECT_NE(text.find("\"soft-currency\":{\"Coefficient\":1.5,\"Exponent\":1}"), std::string::npos);
    EXPECT_NE(text.find("\"Coefficient\":\"Infinity\""), std::string::npos);
    // The reserved places belong to the packed layout, where position matters; JSON finds members
    // by name and does not need them.
    EXPECT_EQ(text.find("Reserved"), std::string::npos);
}

// What the cloud keeps of a new game: no nulls and no empty objects.
TEST(GameSaveDataJson, MembersTheCloudDropsReadAsNullOrEmpty) {
    // The input also varies the spelling: Z in place of an offset, a one-digit fraction, a whole
    // 10 for a floating-point member and 0.0 for an integer one. All of these must be accepted.
    const GameSaveData read = GameSaveDataFromJsonText(R"({
        "ForceOverwriteLocalSaveGame": false,
        "MetaSaveData": {"SDKUserId": "id-1",
            "FirstSessionTimestamp": "0001-01-01T00:00:00.0000000+00:00",
            "LastSessionTimestamp": "2024-05-10T09:30:00Z",
            "LastSaveTimestamp": "2024-05-10T09:30:00.5+00:00",
            "SessionCount": 1, "TotalPlaytimeSeconds": 10, "TotalAdsWatchedCount": 0.0},
        "IdleIncomeSaveData": {"LastClaimedTime": "0001-01-01T00:00:00.0000000+00:00"},
        "DailyLoginRewardsSaveData": {"CurrentRewardIndex": 0, "LastClaimedDate": "0001-01-01T00:00:00.0000000+00:00"},
        "LevelSaveData": {"Level": 0}})");
    EXPECT_FALSE(read.MetaSaveData->FirebaseUserId.has_value());
    EXPECT_EQ(read.MetaSaveData->SDKUserId, "id-1");
    EXPECT_EQ(read.MetaSaveData->TotalPlaytimeSeconds, 10.0);
    // A part missing from the text stays a null pointer; reading does not create an empty record
    // for it.
    EXPECT_EQ(read.InventorySaveData, nullptr);
    EXPECT_EQ(read.LevelUpgradesSaveData, nullptr);
    EXPECT_EQ(read.LevelSaveData->Level, 1) << "a level below 1 reads as 1, as from the file";
}

TEST(GameSaveDataJson, ABadMemberIsAFormatErrorNamingItsPath) {
    const std::string good = GameSaveDataToJsonText(FullRecord());
    // Each case swaps one fragment of a good text for a bad one and gives the complete error
    // message expected.
    struct Case {
        const char* replace;
        const char* with;
        const char* message;
    };
    // The numeric limits are crossed on purpose: 3000000000 is above the 32-bit maximum of
    // 2147483647, and 1e40 is above the float maximum of about 3.4e38. The case for a missing
    // SessionCount also removes the comma, so that the text stays valid JSON and the error
    // concerns the member. In the paths, dictionary keys appear quoted in brackets and list
    // entries by index from 0.
    const Case cases[] = {
        {"\"ForceOverwriteLocalSaveGame\":true", "\"ForceOverwriteLocalSaveGame\":1",
         "ForceOverwriteLocalSaveGame: expected a bool, got number"},
        {"\"SessionCount\":42", "\"SessionCount\":\"42\"",
         "MetaSaveData.SessionCount: expected an integer, got string"},
        {"\"SessionCount\":42", "\"SessionCount\":42.5", "MetaSaveData.SessionCount: expected an integer, got number"},
        {"\"SessionCount\":42", "\"SessionCount\":3000000000",
         "MetaSaveData.SessionCount: the integer is out of range"},
        {"\"SessionCount\":42,", "", "MetaSaveData.SessionCount: missing"},
        {"\"Level\":6", "\"Level\":null", "LevelSaveData.Level: expected an integer, got null"},
        {"\"LevelSaveData\":{\"Level\":6}", "\"LevelSaveData\":[6]", "LevelSaveData: expected an object, got array"},
        {"\"LevelSaveData\":{\"Level\":6}", "\"LevelSaveData\":null", "LevelSaveData: expected an object, got null"},
        {"\"LastSessionTimestamp\":\"2024-05-10T09:30:00.0000000-08:00\"",
         "\"LastSessionTimestamp\":\"2024-05-10T09:30:00\"",
         "MetaSaveData.LastSessionTimestamp: expected a date and time with its offset, got \"2024-05-10T09:30:00\""},
        {"\"LastSessionTimestamp\":\"2024-05-10T09:30:00.0000000-08:00\"", "\"LastSessionTimestamp\":1715333400",
         "MetaSaveData.LastSessionTimestamp: expected a string, got number"},
        {"{\"Coefficient\":1.5,\"Exponent\":1}", "{\"Coefficient\":1.5}",
         "InventorySaveData.BigNumberStackableItemAmounts[\"soft-currency\"].Exponent: missing"},
        {"{\"Coefficient\":1.5,\"Exponent\":1}", "{\"Coefficient\":1e40,\"Exponent\":1}",
         "InventorySaveData.BigNumberStackableItemAmounts[\"soft-currency\"].Coefficient: the number is out of the "
         "float range"},
        {"\"hard-currency\":12", "\"hard-currency\":true",
         "InventorySaveData.IntStackableItemAmounts[\"hard-currency\"]: expected an integer, got boolean"},
        {"[\"hat\",\"hat\",\"boots\"]", "[\"hat\",7]",
         "InventorySaveData.SimpleInventoryItemIds[1]: expected a string, got number"},
        {"\"LevelsPerId\":{\"MinerSpeed\":4}", "\"LevelsPerId\":[4]",
         "LevelUpgradesSaveData.LevelsPerId: expected an object, got array"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.with);
        std::string text = good;
        const std::size_t at = text.find(c.replace);
        // Stops the test when the good text no longer contains the fragment; replacing at npos
        // would throw an unrelated exception.
        ASSERT_NE(at, std::string::npos) << c.replace;
        text.replace(at, std::string(c.replace).size(), c.with);
        try {
            GameSaveDataFromJsonText(text);
            // Reached when the bad text was accepted. It records the failure without throwing, so
            // the remaining cases still run.
            ADD_FAILURE() << "read";
        } catch (const FormatException& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
    // Empty, cut-off and non-object texts fail as a whole. The last one, {}, is a valid object but
    // lacks required members. Here the exception type is checked, not its message.
    for (const char* text : {"", "[]", "{\"ForceOverwriteLocalSaveGame\":false", "null", "\"text\"", "{}"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(GameSaveDataFromJsonText(text), FormatException);
    }
}

}  // namespace
}  // namespace Halvex::Cragwight::Saving::SaveJson

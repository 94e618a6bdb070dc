/*
 * Checks PlayerPreferences as a store of typed keys over one JSON file, with most care for damaged
 * files and failed saves. Opening reads the file at once; setters change memory, and Save writes
 * it. A file that cannot be used leaves the store empty, and its bytes must be kept under a
 * ".corrupt" name before a save may replace it. Tests steer the shared FileSystem through its
 * replace hook and read limit to make single steps fail, and open a second store to see what
 * reached the disk.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/CaptureLogSink.h"
#include "platform/engine/Engine.h"
#include "platform/engine/persistence/PlayerPreferences.h"
#include "platform/runtime/Exceptions.h"
#include "tests/platform/engine/persistence/TemporaryFolder.h"

namespace {

using Platform::Engine::CaptureLogSink;
using Platform::Engine::Engine;
using Platform::Engine::EngineSettings;
using Platform::Engine::FileSystem;
using Platform::Engine::LogLevel;
using Platform::Engine::PlayerPreferences;
using Platform::Engine::Testing::TemporaryFolder;

class PlayerPreferencesTest : public ::testing::Test {
protected:
    // Each call reads the file afresh, as a new run would. The store shares the fixture's
    // FileSystem, so a hook or limit set later affects a store that is already open.
    std::unique_ptr<PlayerPreferences> Open() {
        return std::make_unique<PlayerPreferences>(file, &engine.Log(), files);
    }

    // Members are built in the order written: the file path needs the folder, and the log sink
    // needs the engine.
    TemporaryFolder folder;
    std::filesystem::path file = folder / "preferences.json";
    std::shared_ptr<FileSystem> files = std::make_shared<FileSystem>();
    Engine engine{EngineSettings{.LogToStandardError = false}};
    std::shared_ptr<CaptureLogSink> log = [this] {
        auto sink = std::make_shared<CaptureLogSink>();
        engine.Log().AddSink(sink);
        return sink;
    }();
};

TEST_F(PlayerPreferencesTest, KeysHoldOneKindAndOtherKindsReadTheDefault) {
    auto preferences = Open();
    EXPECT_FALSE(preferences->HasKey("volume"));
    EXPECT_EQ(preferences->GetFloat("volume", 1.0f), 1.0f);

    preferences->SetFloat("volume", 0.25f);
    EXPECT_TRUE(preferences->HasKey("volume"));
    EXPECT_EQ(preferences->GetFloat("volume", 1.0f), 0.25f);
    // The stored 0.25 is not converted to an integer; the caller's default comes back.
    EXPECT_EQ(preferences->GetInt("volume", 7), 7);
    EXPECT_EQ(preferences->GetString("volume", "none"), "none");

    preferences->SetInt("volume", 3);  // another kind replaces
    EXPECT_EQ(preferences->GetInt("volume"), 3);
    EXPECT_EQ(preferences->GetFloat("volume", 9.0f), 9.0f);

    preferences->SetString("name", "Ada");
    preferences->DeleteKey("volume");
    EXPECT_FALSE(preferences->HasKey("volume"));
    EXPECT_TRUE(preferences->HasKey("name"));
    preferences->DeleteAll();
    EXPECT_FALSE(preferences->HasKey("name"));
}

TEST_F(PlayerPreferencesTest, ChangesAreReportedAndAnEqualSetIsNoChange) {
    auto preferences = Open();
    int changes = 0;
    preferences->SetChangedHandler([&] { ++changes; });
    preferences->SetInt("a", 1);
    preferences->SetInt("a", 1);
    // NaN is unequal to itself, so a plain comparison would count the second set as a change.
    preferences->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    preferences->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    preferences->DeleteKey("missing");
    // One change for "a" and one for "nan"; the repeats and the removal of a missing key add
    // nothing.
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(preferences->HasUnsavedChanges());
    preferences->Save();
    EXPECT_FALSE(preferences->HasUnsavedChanges());
}

TEST_F(PlayerPreferencesTest, SavedValuesReadBackExactly) {
    // JSON has no numbers for the infinities or NaN, so these need a form of their own in the
    // file. The smallest denormal and the maximum test the ends of the range.
    const std::vector<float> floats = {0.1f,
                                       1.0f / 3.0f,
                                       -0.0f,
                                       std::numeric_limits<float>::max(),
                                       std::numeric_limits<float>::denorm_min(),
                                       std::numeric_limits<float>::infinity(),
                                       -std::numeric_limits<float>::infinity()};
    {
        auto preferences = Open();
        for (std::size_t i = 0; i < floats.size(); ++i) preferences->SetFloat("f" + std::to_string(i), floats[i]);
        preferences->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        preferences->SetInt("min", std::numeric_limits<std::int32_t>::min());
        preferences->SetInt("max", std::numeric_limits<std::int32_t>::max());
        preferences->SetString("text", "line\n\"quoted\" \xC3\xA9 \xF0\x9F\x92\x8E");
        preferences->SetString("", "empty key");
        preferences->Save();
    }
    auto preferences = Open();
    for (std::size_t i = 0; i < floats.size(); ++i) {
        const float read = preferences->GetFloat("f" + std::to_string(i));
        // Compares bits because == takes -0.0 and 0.0 for equal, and a lost sign would go unseen.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(read), std::bit_cast<std::uint32_t>(floats[i])) << i;
    }
    // Only the fact of being NaN is checked, not its exact bits.
    EXPECT_TRUE(std::isnan(preferences->GetFloat("nan")));
    EXPECT_EQ(preferences->GetInt("min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(preferences->GetInt("max"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(preferences->GetString("text"), "line\n\"quoted\" \xC3\xA9 \xF0\x9F\x92\x8E");
    EXPECT_EQ(preferences->GetString(""), "empty key");
    // The short form of a float is what a person editing the file sees.
    EXPECT_NE(TemporaryFolder::Read(file).find("0.1,"), std::string::npos);
    EXPECT_EQ(log->Count(LogLevel::Warning), 0u);
}

// Each is not a preferences file; the store starts empty, says so, and keeps
// the player's bytes.
TEST_F(PlayerPreferencesTest, ADamagedFileStartsEmptyAndIsKeptUntilTheNextSave) {
    // In numbers: 4294967296 is 2 to the power 32, past a 32-bit integer, and 1e300 is past the
    // largest float, about 3.4e38. The last entry nests 5000 arrays, where a parser that recurses
    // without a limit could exhaust the stack.
    const std::vector<std::string> damaged = {
        "",
        "{\"ints\": {\"a\": 1}",                           // cut short
        "\x00\x01\x02 binary",                             // not text
        "[1, 2]",                                          // not an object
        "{\"ints\": {\"a\": \"1\"}}",                      // wrong kind of value
        "{\"ints\": {\"a\": 4294967296}}",                 // out of range
        "{\"ints\": {\"a\": 1}, \"floats\": {\"a\": 1}}",  // one key, two kinds
        "{\"floats\": {\"a\": 1e300}}",                    // beyond a float
        "{\"strings\": {\"a\": \"\xFF\"}}",                // not UTF-8
        std::string(5000, '[') + std::string(5000, ']'),   // hostile depth
    };
    for (const std::string& content : damaged) {
        SCOPED_TRACE(content.substr(0, 40));
        // Each round needs an empty folder, or the copy kept from the round before would push the
        // next one to a numbered name.
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directory(folder.Path());
        // Drops the warnings of earlier rounds, so that the count below belongs to this file.
        log->Clear();
        TemporaryFolder::Write(file, content);

        auto preferences = Open();
        // Some entries hold a readable "a" before or beside the damage. It must not appear, since
        // a file is taken whole or not at all.
        EXPECT_FALSE(preferences->HasKey("a"));
        EXPECT_GE(log->Count(LogLevel::Warning), 1u);
        // Opening copies the damaged file and leaves the original in place until a save replaces
        // it.
        EXPECT_EQ(TemporaryFolder::Read(file), content);
        ASSERT_TRUE(preferences->CorruptCopyPath().has_value());
        EXPECT_EQ(*preferences->CorruptCopyPath(), folder / "preferences.json.corrupt");
        EXPECT_EQ(TemporaryFolder::Read(folder / "preferences.json.corrupt"), content);

        preferences->SetInt("a", 2);
        preferences->Save();
        EXPECT_EQ(Open()->GetInt("a"), 2);
        EXPECT_EQ(TemporaryFolder::Read(folder / "preferences.json.corrupt"), content);
    }
}

TEST_F(PlayerPreferencesTest, AnEarlierCopyOfADamagedFileIsNotOverwritten) {
    TemporaryFolder::Write(file, "first damage");
    // The store is discarded at once; opening alone is enough to make the copy.
    Open();
    TemporaryFolder::Write(file, "second damage");
    auto preferences = Open();
    EXPECT_EQ(*preferences->CorruptCopyPath(), folder / "preferences.json.corrupt.1");
    EXPECT_EQ(TemporaryFolder::Read(folder / "preferences.json.corrupt"), "first damage");
    EXPECT_EQ(TemporaryFolder::Read(folder / "preferences.json.corrupt.1"), "second damage");

    // However many copies there are, the next one takes a new name.
    for (int index = 2; index <= 100; ++index) {
        TemporaryFolder::Write(folder / ("preferences.json.corrupt." + std::to_string(index)), std::to_string(index));
    }
    TemporaryFolder::Write(file, "102nd damage");
    EXPECT_EQ(*Open()->CorruptCopyPath(), folder / "preferences.json.corrupt.101");
    EXPECT_EQ(TemporaryFolder::Read(folder / "preferences.json.corrupt.99"), "99");
    EXPECT_EQ(TemporaryFolder::Read(folder / "preferences.json.corrupt.100"), "100");
    EXPECT_EQ(TemporaryFolder::Read(folder / "preferences.json.corrupt.101"), "102nd damage");
}

TEST_F(PlayerPreferencesTest, ASaveThatFailsKeepsTheOldFileAndTheChanges) {
    auto preferences = Open();
    preferences->SetInt("level", 1);
    preferences->Save();
    // Kept to show that the failed save leaves the file the same byte for byte.
    const std::string saved = TemporaryFolder::Read(file);

    preferences->SetInt("level", 2);
    files->SetReplaceHook([](const auto&, const auto&) { throw Platform::Runtime::IOException("disk full"); });
    EXPECT_THROW(preferences->Save(), Platform::Runtime::IOException);
    // The changes stay marked as unsaved, so the later Save writes level 2 without another SetInt.
    EXPECT_TRUE(preferences->HasUnsavedChanges());
    EXPECT_EQ(TemporaryFolder::Read(file), saved);

    files->SetReplaceHook(nullptr);
    preferences->Save();
    EXPECT_EQ(Open()->GetInt("level"), 2);
}

TEST_F(PlayerPreferencesTest, ADamagedFileIsNotOverwrittenWhileNoCopyOfItCouldBeMade) {
    TemporaryFolder::Write(file, "damaged");
    // Set before opening, so that already the copy made while opening fails.
    files->SetReplaceHook([](const auto&, const auto&) { throw Platform::Runtime::IOException("read-only"); });
    auto preferences = Open();
    EXPECT_FALSE(preferences->CorruptCopyPath().has_value());
    preferences->SetInt("a", 1);
    EXPECT_THROW(preferences->Save(), Platform::Runtime::IOException);
    EXPECT_EQ(TemporaryFolder::Read(file), "damaged");

    files->SetReplaceHook(nullptr);
    // With the hook gone, this Save first makes the copy that was missing and then replaces the
    // damaged file.
    preferences->Save();
    EXPECT_EQ(TemporaryFolder::Read(folder / "preferences.json.corrupt"), "damaged");
    EXPECT_EQ(Open()->GetInt("a"), 1);
}

TEST_F(PlayerPreferencesTest, AnUnreadableFileIsMovedAsideRatherThanOverwritten) {
    // 64 spaces and "{}" make 66 bytes of valid JSON. The limit of 16 alone makes it unreadable.
    TemporaryFolder::Write(file, std::string(64, ' ') + "{}");
    files->SetMaxReadSize(16);
    auto preferences = Open();
    EXPECT_EQ(log->Count(LogLevel::Warning), 1u);
    preferences->SetInt("a", 1);
    EXPECT_EQ(TemporaryFolder::Read(file).size(), 66u);

    files->SetMaxReadSize(FileSystem::DefaultMaxReadSize);
    // The limit is back, but the store never saw the old content. The save therefore puts the file
    // aside under the ".corrupt" name instead of replacing it unseen.
    preferences->Save();
    EXPECT_EQ(TemporaryFolder::Read(folder / "preferences.json.corrupt"), std::string(64, ' ') + "{}");
    EXPECT_EQ(Open()->GetInt("a"), 1);
}

}  // namespace

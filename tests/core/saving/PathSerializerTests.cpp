/*
 * Checks two save-file serializers, one packed binary and one JSON, against real files in a
 * temporary folder. Records list their members through PackedMembers and JsonMembers, and the
 * lists a type has decide which serializer accepts it. Sample builds a filled record that is
 * written, read back and compared with its defaulted operator==. Further tests cut or corrupt
 * written files, make the final replacement fail, and pass types that lack a format, to pin down
 * which exception comes out and what is left on disk.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/saving/JsonPathSerializer.h"
#include "core/saving/PackedSerializer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/persistence/Application.h"
#include "platform/runtime/Exceptions.h"
#include "platform/serialization/JsonText.h"
#include "platform/serialization/PackedFormatException.h"
#include "platform/serialization/PackedMembers.h"
#include "platform/serialization/PackedRecord.h"
#include "tests/platform/engine/persistence/TemporaryFolder.h"

namespace SavingTests {

using Platform::Serialization::JsonField;
using Platform::Serialization::JsonFields;
using Platform::Serialization::Members;

// The packed list holds bare member pointers, so their order matters there, while the JSON list
// ties each value to a key. A new member has to be added to both lists by hand. The defaulted
// comparison picks it up by itself, so a forgotten entry fails the round trip once the member
// holds something other than its default.
struct LevelSaveData {
    std::int32_t Level = 0;
    float Progress = 0;
    friend bool operator==(const LevelSaveData&, const LevelSaveData&) = default;
    static constexpr auto PackedMembers() { return Members(&LevelSaveData::Level, &LevelSaveData::Progress); }
    static constexpr auto JsonMembers() {
        return JsonFields(JsonField("Level", &LevelSaveData::Level), JsonField("Progress", &LevelSaveData::Progress));
    }
};

struct GameSaveData {
    std::string Name;
    bool Muted = false;
    LevelSaveData Levels;
    std::vector<std::int32_t> Unlocked;
    std::map<std::string, LevelSaveData> Mines;
    std::optional<std::string> Note;
    friend bool operator==(const GameSaveData&, const GameSaveData&) = default;
    static constexpr auto PackedMembers() {
        return Members(&GameSaveData::Name, &GameSaveData::Muted, &GameSaveData::Levels, &GameSaveData::Unlocked,
                       &GameSaveData::Mines, &GameSaveData::Note);
    }
    static constexpr auto JsonMembers() {
        return JsonFields(JsonField("Name", &GameSaveData::Name), JsonField("Muted", &GameSaveData::Muted),
                          JsonField("Levels", &GameSaveData::Levels), JsonField("Unlocked", &GameSaveData::Unlocked),
                          JsonField("Mines", &GameSaveData::Mines), JsonField("Note", &GameSaveData::Note));
    }
};

// Records written through their base, by their run-time class.
class FlowSaveData : public Platform::Serialization::PackedRecord<FlowSaveData> {
public:
    std::int32_t Step = 0;
    static constexpr auto PackedMembers() { return Members(&FlowSaveData::Step); }
};
class TimedFlowSaveData : public Platform::Serialization::PackedRecord<TimedFlowSaveData, FlowSaveData> {
public:
    std::int32_t Seconds = 0;
    // Step is listed again because this declaration hides the one in the base. Leaving it out
    // would drop the inherited value from the packed form.
    static constexpr auto PackedMembers() { return Members(&TimedFlowSaveData::Step, &TimedFlowSaveData::Seconds); }
};

}  // namespace SavingTests

namespace {

using namespace SavingTests;
using Halvex::Saving::IDeserializerFromPath;
using Halvex::Saving::ISerializerToPath;
using Halvex::Saving::JsonPathSerializer;
using Halvex::Saving::PackedSerializer;
using Platform::Engine::Testing::TemporaryFolder;
using Platform::Runtime::FileNotFoundException;
using Platform::Runtime::FormatException;
using Platform::Runtime::IOException;

GameSaveData Sample() {
    GameSaveData data;
    // C3 A4 is one two-byte UTF-8 character. The second escape stops at the g because g is not a
    // hexadecimal digit.
    data.Name = "Cr\xC3\xA4g";
    data.Muted = true;
    // The fractions in this record, 0.25, 0.5 and 1.0, are exact in binary, so they can be
    // compared with == after a trip through text.
    data.Levels = {7, 0.25f};
    data.Unlocked = {1, 2, 40000};
    data.Mines = {{"north", {2, 0.5f}}, {"south", {3, 1.0f}}};
    // Assigning a string engages the optional, so a reader that returned nullopt here would fail
    // the comparison.
    data.Note = "";
    return data;
}

class PathSerializerTest : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return (folder / name).string(); }

    TemporaryFolder folder;
};

// The same object bound under both interfaces, as start-up binds it.
template <class Serializer>
void ExpectRoundTrip(const std::string& path) {
    auto serializer = std::make_shared<Serializer>();
    std::shared_ptr<ISerializerToPath> writer = serializer;
    std::shared_ptr<IDeserializerFromPath> reader = serializer;
    writer->SerializeTo(Sample(), path);
    EXPECT_EQ(reader->DeserializeFrom<GameSaveData>(path), Sample());

    // The second record has empty containers and no Note, so it needs less room than Sample. Bytes
    // of the earlier save left behind it would spoil the file.
    GameSaveData smaller;
    smaller.Name = "x";
    writer->SerializeTo(smaller, path);  // replaces the whole file
    EXPECT_EQ(reader->DeserializeFrom<GameSaveData>(path), smaller);
}

TEST_F(PathSerializerTest, ARecordReadsBackEqualMemberByMember) {
    ExpectRoundTrip<PackedSerializer>(Path("data.save"));
    ExpectRoundTrip<JsonPathSerializer>(Path("data.json"));
}

TEST_F(PathSerializerTest, AMissingFileIsFileNotFoundForBothFormats) {
    PackedSerializer packed;
    JsonPathSerializer json;
    EXPECT_THROW(packed.DeserializeFrom<GameSaveData>(Path("data.save")), FileNotFoundException);
    EXPECT_THROW(json.DeserializeFrom<GameSaveData>(Path("data.json")), FileNotFoundException);
    // A missing parent folder gives the same exception as a missing file.
    EXPECT_THROW(packed.DeserializeFrom<GameSaveData>(Path("missing/data.save")), FileNotFoundException);
}

TEST_F(PathSerializerTest, PackedWritesUseTheRunTimeClass) {
    TimedFlowSaveData timed;
    timed.Step = 2;
    timed.Seconds = 30;
    const FlowSaveData& asBase = timed;
    PackedSerializer serializer;
    serializer.SerializeTo(asBase, Path("flow.save"));
    // The last eight bytes are 2 and 30 as little-endian 32-bit integers, so Seconds was written
    // although the static type was the base. The length of 11 is given because the literal
    // contains zero bytes, and a plain conversion would stop after four.
    EXPECT_EQ(TemporaryFolder::Read(folder / "flow.save"),
              std::string("\x02\x04\x04\x02\x00\x00\x00\x1E\x00\x00\x00", 11));
    const auto read = serializer.DeserializeFrom<TimedFlowSaveData>(Path("flow.save"));
    EXPECT_EQ(read.Step, 2);
    EXPECT_EQ(read.Seconds, 30);
}

TEST_F(PathSerializerTest, JsonIsCompactText) {
    JsonPathSerializer serializer;
    serializer.SerializeTo(LevelSaveData{3, 0.5f}, Path("level.json"));
    EXPECT_EQ(TemporaryFolder::Read(folder / "level.json"), R"({"Level":3,"Progress":0.5})");

    // Tolerant like the engine's utility: unknown keys ignored, missing keep defaults.
    TemporaryFolder::Write(folder / "level.json", R"({"Level": 4, "Retired": true})");
    EXPECT_EQ(serializer.DeserializeFrom<LevelSaveData>(Path("level.json")), (LevelSaveData{4, 0.0f}));
}

// Damaged files are their own error, never file-not-found and never a crash.
TEST_F(PathSerializerTest, DamagedFilesAreFormatErrorsNamingTheFile) {
    PackedSerializer packed;
    packed.SerializeTo(Sample(), Path("data.save"));
    const std::string whole = TemporaryFolder::Read(folder / "data.save");
    // Tries each proper prefix, from zero bytes up to one byte short of the whole file. An
    // exception other than PackedFormatException escapes the loop and fails the test; a prefix
    // that reads without one is accepted.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        TemporaryFolder::Write(folder / "cut.save", whole.substr(0, length));
        try {
            (void)packed.DeserializeFrom<GameSaveData>(Path("cut.save"));
        } catch (const Platform::Serialization::PackedFormatException& error) {
            EXPECT_NE(std::string(error.what()).find("cut.save"), std::string::npos) << error.what();
        }
    }
    TemporaryFolder::Write(folder / "cut.save", std::string(1, '\x06') + std::string(6, '\x82'));
    EXPECT_THROW(packed.DeserializeFrom<GameSaveData>(Path("cut.save")),
                 Platform::Serialization::PackedFormatException);

    JsonPathSerializer json;
    // The four texts are a cut-off object, a string where a number belongs, an array where an
    // object belongs, and 100000 nested brackets, which could exhaust the stack of a parser that
    // recursed without a limit.
    for (const std::string& text : {std::string("{\"Level\": 1"), std::string("{\"Level\": \"one\"}"),
                                    std::string("[]"), std::string(100000, '[')}) {
        TemporaryFolder::Write(folder / "level.json", text);
        try {
            (void)json.DeserializeFrom<LevelSaveData>(Path("level.json"));
            ADD_FAILURE() << text.substr(0, 20) << " was read";
        } catch (const FileNotFoundException&) {
            ADD_FAILURE() << "reported as missing";
        } catch (const FormatException& error) {
            EXPECT_NE(std::string(error.what()).find("level.json"), std::string::npos) << error.what();
        }
    }
}

TEST_F(PathSerializerTest, AnInterruptedSaveLeavesTheOldSaveReadable) {
    Platform::Engine::Engine engine{Platform::Engine::EngineSettings{.LogToStandardError = false}};
    auto& files = Platform::Engine::Application::Of(engine).Files();
    PackedSerializer serializer;  // uses the engine's file system
    serializer.SerializeTo(Sample(), Path("data.save"));

    files.SetReplaceHook([](const auto&, const auto&) { throw IOException("rename failed"); });
    GameSaveData newer = Sample();
    // The level must differ from Sample's 7; otherwise the later read could not tell the old save
    // from the new one.
    newer.Levels.Level = 8;
    EXPECT_THROW(serializer.SerializeTo(newer, Path("data.save")), IOException);
    EXPECT_EQ(serializer.DeserializeFrom<GameSaveData>(Path("data.save")), Sample());
    // The failed replacement also leaves no temporary file beside the save.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"data.save"});
}

TEST_F(PathSerializerTest, ATypeWithoutTheFormatIsRefused) {
    // Has a JSON list but no packed one. The call still compiles, and the refusal comes at run
    // time.
    struct JsonOnly {
        int Value = 0;
        static constexpr auto JsonMembers() { return JsonFields(JsonField("Value", &JsonOnly::Value)); }
    };
    PackedSerializer packed;
    EXPECT_THROW(packed.SerializeTo(JsonOnly{}, Path("x.save")), Platform::Runtime::NotSupportedException);
    // The refusal leaves no file behind, not even an empty one.
    EXPECT_TRUE(folder.Names().empty());
    JsonPathSerializer json;
    EXPECT_THROW(json.SerializeTo(FlowSaveData{}, Path("x.json")), Platform::Runtime::NotSupportedException);
    EXPECT_THROW(json.SerializeTo(std::shared_ptr<GameSaveData>(), Path("x.json")),
                 Platform::Runtime::ArgumentNullException);
}

}  // namespace

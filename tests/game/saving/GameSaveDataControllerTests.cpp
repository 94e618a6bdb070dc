/*
 * Checks how changes to the live records become writes of data.save, and what loading does when
 * that file cannot be read. Start loads the save, puts record controllers over its sections and
 * hands the same save to the save controller; a change marks a write as due, and the end of the
 * frame performs it once. Writing goes through a counting serializer that notes the frame of each
 * write, while loading uses the plain one. The later tests put damaged bytes on disk, call Load
 * directly and follow where the files go.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/sdk/CrashReporter.h"
#include "platform/sdk/database/RealtimeDatabase.h"
#include "tests/game/saving/SaveTestSupport.h"

namespace Halvex::Cragwight::Saving::Testing {
namespace {

using Platform::Engine::LogLevel;

// The start-up's part: load, build two record controllers over the live
// records, then the save controller over both, initialized in that order.
struct DiskWrites : SaveFixture, ::testing::Test {
    // Given to the save controller alone, so frames lists writes and is not touched by Load.
    std::shared_ptr<CountingSerializer> counting = std::make_shared<CountingSerializer>();
    std::shared_ptr<RecordController<Levels::LevelSaveData>> levels;
    std::shared_ptr<RecordController<IdleIncome::IdleIncomeSaveData>> idle;
    std::shared_ptr<GameSaveDataController> controller;

    void Start() {
        GameSaveData loaded = GameSaveDataController::Load(*serializer, *clock);
        // Both record controllers take their pointers before loaded is moved into the save
        // controller, and all three then work on the same records: a change made through levels or
        // idle is what the next write stores.
        levels = std::make_shared<RecordController<Levels::LevelSaveData>>(loaded.LevelSaveData);
        idle = std::make_shared<RecordController<IdleIncome::IdleIncomeSaveData>>(loaded.IdleIncomeSaveData);
        controller = std::make_shared<GameSaveDataController>(
            counting, std::move(loaded),
            std::vector<std::shared_ptr<::Halvex::Saving::ISaveDataController>>{levels, idle}, clock, nullptr, nullptr);
        // As the level controller has it at start-up (a new record holds 0,
        // which a read raises to 1).
        SetLevel(1);
        // Same order as in the start-up: the record controllers first, the save controller over
        // them last.
        levels->Initialize();
        idle->Initialize();
        controller->Initialize();
    }
    void SetLevel(int level) {
        levels->Change([level](Levels::LevelSaveData& record) { record.Level = level; });
    }
    void SetClaimed(DateTimeOffset time) {
        idle->Change([time](IdleIncome::IdleIncomeSaveData& record) { record.LastClaimedTime = time; });
    }
};

TEST_F(DiskWrites, TheFirstLaunchWritesANewSaveAtTheEndOfItsFirstFrame) {
    Start();
    EXPECT_FALSE(SaveExists()) << "nothing is written during the frame";
    Frame();
    ASSERT_TRUE(SaveExists());
    EXPECT_EQ(counting->frames, std::vector<std::int64_t>{1});
    // Compares whole saves, so a section lost in writing or reading would show here.
    EXPECT_EQ(FileRecord(), controller->GameSaveData());
    EXPECT_EQ(FileRecord().MetaSaveData->LastSaveAppVersion, "1.0.0");
}

TEST_F(DiskWrites, ChangesOfOneFrameGiveOneWriteHoldingThemAllAndALaterChangeTheNextFramesWrite) {
    Start();
    Frame();
    const DateTimeOffset firstWrite = FileRecord().MetaSaveData->LastSaveTimestamp;
    const double firstPlaytime = FileRecord().MetaSaveData->TotalPlaytimeSeconds;

    // Both controllers change, several times, inside one frame.
    auto changes = engine.EveryUpdate().Subscribe([this] {
        // Start and the first Frame use up frame 1, and the two calls below are frames 2 and 3.
        // Changing records from inside frame 3 proves that several changes in one update are
        // gathered, with frame 2 left as a frame without a write.
        if (engine.Time().FrameCount() != 3) return;
        SetLevel(4);
        SetClaimed(DateTimeOffset::Parse("2024-05-10T08:00:00Z"));
        SetLevel(5);
    });
    Frame(10);
    Frame(10);
    // Frame 2 is absent because nothing changed in it.
    EXPECT_EQ(counting->frames, (std::vector<std::int64_t>{1, 3}));
    GameSaveData written = FileRecord();
    // Level went to 4 and then 5 within the frame; the write stores the records as they are at its
    // end, so 4 does not reach the disk.
    EXPECT_EQ(written.LevelSaveData->Level, 5);
    EXPECT_EQ(written.IdleIncomeSaveData->LastClaimedTime, DateTimeOffset::Parse("2024-05-10T08:00:00Z"));
    EXPECT_EQ(written.MetaSaveData->LastSaveTimestamp, clock->GetNowUTC()) << "the time of the write";
    // Two frames of ten seconds each. The first of them made no write, yet its time counts,
    // because play time is measured from write to write.
    EXPECT_DOUBLE_EQ(written.MetaSaveData->TotalPlaytimeSeconds - firstPlaytime, 20.0);
    EXPECT_EQ(written, controller->GameSaveData()) << "the file decodes to the live records";

    // A change after this frame's write waits for the next frame's.
    changes->Dispose();
    // Made between frames, so it belongs to the next one, frame 4.
    SetLevel(6);
    EXPECT_EQ(FileRecord().LevelSaveData->Level, 5);
    Frame(30);
    EXPECT_EQ(counting->frames, (std::vector<std::int64_t>{1, 3, 4}));
    written = FileRecord();
    EXPECT_EQ(written.LevelSaveData->Level, 6);
    // From the first write to this one the clock moved 10 + 10 + 30 = 50 seconds, and the play
    // time has to grow by the same amount.
    EXPECT_DOUBLE_EQ(written.MetaSaveData->TotalPlaytimeSeconds - firstPlaytime,
                     (clock->GetNowUTC() - firstWrite).TotalSeconds())
        << "the play time has grown by the time between the writes";
    Frames(3, 1);
    EXPECT_EQ(counting->frames.size(), 3u) << "no change, no write";
}

TEST_F(DiskWrites, AFailingWriteIsLoggedLeavesTheOldFileAndTheNextChangeWritesAgain) {
    Start();
    Frame();
    SetLevel(2);
    // Makes the step fail that puts the new file in place of the old one, the last moment at which
    // the existing save could be lost.
    Files().SetReplaceHook([](const auto&, const auto&) { throw Platform::Runtime::IOException("disk full"); });
    Frame();
    EXPECT_EQ(FileRecord().LevelSaveData->Level, 1) << "the file as it was";
    ASSERT_EQ(log->Count(LogLevel::Exception), 1u);
    EXPECT_NE(log->Messages(LogLevel::Exception)[0].find("disk full"), std::string::npos);

    Files().SetReplaceHook(nullptr);
    // The live record holds level 2 here, but the failed write is no longer due and no new change
    // has come, so the file stays at 1.
    Frame();
    EXPECT_EQ(FileRecord().LevelSaveData->Level, 1) << "nothing retries on its own";
    // The next write stores the complete live records, so changes that missed the disk in the
    // failed frame are caught up with it.
    SetLevel(3);
    Frame();
    EXPECT_EQ(FileRecord().LevelSaveData->Level, 3);
    EXPECT_EQ(FileRecord(), controller->GameSaveData());
}

TEST_F(DiskWrites, EachWriteKeepsThePreviousFileAsTheLastGoodCopy) {
    Start();
    Frame();
    EXPECT_FALSE(std::filesystem::exists(folder / "data.save.bak")) << "there was no previous file";
    SetLevel(2);
    Frame();
    // The copy trails the file by one write: level 1 while the file holds 2, then level 2 while it
    // holds 3.
    EXPECT_EQ(FileRecord((folder / "data.save.bak").string()).LevelSaveData->Level, 1);
    SetLevel(3);
    Frame();
    EXPECT_EQ(FileRecord((folder / "data.save.bak").string()).LevelSaveData->Level, 2);
    EXPECT_EQ(FileRecord().LevelSaveData->Level, 3);
}

TEST_F(DiskWrites, AWriteDueAtTheEndOfTheFrameStillHappensAfterDispose) {
    Start();
    SetLevel(7);
    controller->Dispose();
    // Dropping the test's pointer as well shows that the pending write does not depend on the
    // caller keeping the controller alive.
    controller.reset();
    Frame();
    EXPECT_EQ(FileRecord().LevelSaveData->Level, 7);
    // The record controller still lives and changes its record, but the disposed save controller
    // has stopped listening to it.
    SetLevel(8);
    Frame();
    EXPECT_EQ(FileRecord().LevelSaveData->Level, 7) << "no longer following changes";
}

TEST_F(DiskWrites, WithoutASignInServiceNothingEverReachesTheDatabase) {
    Start();
    // Eleven minutes, so that a periodic upload after ten would have had its chance.
    Frames(11 * 60, 1);
    auto& database = Platform::Sdk::Database::RealtimeDatabase::Of(engine);
    EXPECT_TRUE(database.Requests().empty());
    EXPECT_EQ(database.GoOnlineCount(), 0u);
    EXPECT_EQ(log->Count(LogLevel::Exception), 0u);
}

// A file that exists but does not read must neither stop the start-up nor be
// written over.
struct DamagedSave : DiskWrites {
    // Bytes that Load cannot read. The tests compare them with the file moved aside, which must
    // hold them unchanged.
    std::vector<std::uint8_t> damaged{9, 0x82, 0xFF, 0xFF, 0xFF, 0x7F, 1, 2, 3};

    // A good save at level 2 whose last good copy is at level 1.
    void WriteTwoSaves() {
        Start();
        SetLevel(1);
        Frame();
        SetLevel(2);
        Frame();
        // Stops this controller, so that it cannot write over the file a test damages next.
        controller->Dispose();
    }
    // Lists the files moved aside, from the save and from its copy. The tests compare the result
    // as a list, so the order of folder.Names() matters: the copy's name comes before the save's.
    std::vector<std::string> Damaged() const {
        std::vector<std::string> names;
        for (const std::string& name : folder.Names()) {
            if (name.starts_with("data.save.damaged-") || name.starts_with("data.save.bak.damaged-")) {
                names.push_back(name);
            }
        }
        return names;
    }
};

TEST_F(DamagedSave, IsMovedAsideAndTheLastGoodCopyLoadsInItsPlace) {
    WriteTwoSaves();
    Files().WriteAllBytes(SavePath(), damaged);
    // The offset is deliberate: 03:04:05 at +02:00 is 01:04:05 UTC, and the file name must carry
    // the UTC time, 20240511T010405Z.
    clock->SetFakeNow(DateTimeOffset::Parse("2024-05-11T03:04:05+02:00"));

    const GameSaveData loaded = GameSaveDataController::Load(*serializer, *clock);
    EXPECT_EQ(loaded.LevelSaveData->Level, 1);
    // Load takes the records from the copy but does not put a new data.save in place; that waits
    // for the first write.
    EXPECT_FALSE(SaveExists());
    ASSERT_EQ(Damaged(), std::vector<std::string>{"data.save.damaged-20240511T010405Z"});
    EXPECT_EQ(Files().ReadAllBytes(folder / "data.save.damaged-20240511T010405Z"), damaged) << "bytes kept";

    ASSERT_EQ(log->Count(LogLevel::Error), 1u);
    const std::string error = log->Messages(LogLevel::Error)[0];
    EXPECT_NE(error.find("data.save.damaged-20240511T010405Z"), std::string::npos) << error;
    EXPECT_NE(error.find("the last good copy"), std::string::npos) << error;
    const auto& crashLines = Platform::Sdk::CrashReporter::Of(engine).LogLines();
    ASSERT_EQ(crashLines.size(), 1u);
    // The crash reporter gets the very text that was logged, once.
    EXPECT_EQ(crashLines[0], error);

    // The start-up goes on, and its first write makes a good file again.
    Start();
    // The damaged file has to outlive this write too, as the last line checks.
    Frame();
    EXPECT_EQ(FileRecord().LevelSaveData->Level, 1);
    EXPECT_EQ(Files().ReadAllBytes(folder / "data.save.damaged-20240511T010405Z"), damaged);
}

TEST_F(DamagedSave, WithNoGoodCopyANewSaveStartsAndEveryDamagedFileIsKept) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> save;
        // Empty means that no copy is put on disk, which differs from a copy with zero bytes.
        std::optional<std::vector<std::uint8_t>> backup;
        std::vector<std::string> keptAside;
    };
    const std::vector<Case> cases = {
        {"garbage, no copy", {9, 0x82, 1}, std::nullopt, {"data.save.damaged-20240510T090000Z"}},
        {"an empty file", {}, std::nullopt, {"data.save.damaged-20240510T090000Z"}},
        {"a null root record", {0xFF}, std::nullopt, {"data.save.damaged-20240510T090000Z"}},
        {"a damaged copy too",
         {2, 0},
         std::vector<std::uint8_t>{0x42},
         {"data.save.bak.damaged-20240510T090000Z", "data.save.damaged-20240510T090000Z"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The clock stands still, so files left from the case before would take the expected name
        // and force a numbered one.
        for (const std::string& name : folder.Names()) std::filesystem::remove(folder / name);
        log->Clear();
        Files().WriteAllBytes(SavePath(), c.save);
        if (c.backup) Files().WriteAllBytes(folder / "data.save.bak", *c.backup);

        const GameSaveData loaded = GameSaveDataController::Load(*serializer, *clock);
        // Load is called without Start here, so the level is still the 0 of a new record.
        EXPECT_EQ(loaded.LevelSaveData->Level, 0) << "a new save";
        ASSERT_TRUE(loaded.MetaSaveData && loaded.MetaSaveData->SDKUserId);
        EXPECT_EQ(Damaged(), c.keptAside);
        EXPECT_EQ(Files().ReadAllBytes(folder / "data.save.damaged-20240510T090000Z"), c.save);
        // One message covers the whole load, even in the last case, where two files are moved
        // aside.
        ASSERT_EQ(log->Count(LogLevel::Error), 1u);
        EXPECT_NE(log->Messages(LogLevel::Error)[0].find("a new save was started"), std::string::npos);
    }
}

TEST_F(DamagedSave, ASecondDamagedFileTheSameSecondGetsANameOfItsOwn) {
    // The first Load moves the file away, so it has to be written again; the clock is not moved,
    // and both names start from the same second. The second one then gets the suffix -2 and does
    // not replace the first.
    for (int i = 0; i < 2; ++i) {
        Files().WriteAllBytes(SavePath(), damaged);
        GameSaveDataController::Load(*serializer, *clock);
    }
    EXPECT_EQ(Damaged(),
              (std::vector<std::string>{"data.save.damaged-20240510T090000Z", "data.save.damaged-20240510T090000Z-2"}));
}

TEST_F(DamagedSave, OnlyAMissingFileIsAFirstStart) {
    const GameSaveData loaded = GameSaveDataController::Load(*serializer, *clock);
    EXPECT_EQ(loaded.LevelSaveData->Level, 0);
    EXPECT_EQ(log->Count(LogLevel::Error), 0u);
    // Loading by itself creates no file; a new save reaches the disk with the first write.
    EXPECT_TRUE(folder.Names().empty());
}

}  // namespace
}  // namespace Halvex::Cragwight::Saving::Testing

/*
 * Runs a small start-up against the test engine's database and checks which save survives, the
 * local file or the cloud copy. The fixture's scripted step loads the file and builds the
 * controllers, and it runs again after a restart; the tests drive sign-in, game time and the
 * server's value by hand. Sign-in starts a comparison: a missing or weaker copy is replaced by an
 * upload, a stronger or forced one is written to disk and the game restarts, and an unreadable one
 * is left alone. StartUp has to come before SetLevel, because the step creates the controllers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/save_records/json/GameSaveDataJson.h"
#include "platform/engine/scenes/SceneSystem.h"
#include "platform/sdk/database/RealtimeDatabase.h"
#include "platform/serialization/JsonText.h"
#include "tests/core/bootstrapping/BootstrappingTestSupport.h"
#include "tests/game/saving/SaveTestSupport.h"

namespace Halvex::Cragwight::Saving::Testing {
namespace {

using Platform::Engine::LogLevel;
using Platform::Sdk::Database::DatabaseOperation;

// The last segment is the user id that the upload's log line also names, so the two have to change
// together.
constexpr const char* CloudPath = "users/cloud-user-7";

// The game's start-up in small: each run loads the save, binds a record
// controller over it and the save controller (signed in through the fake),
// and the runner initializes them in that order. The build's first scene
// stands for the launch scene that starts the runner again.
struct CloudSave : SaveFixture, ::testing::Test {
    std::shared_ptr<FakeSignIn> signIn = std::make_shared<FakeSignIn>();
    std::shared_ptr<Halvex::Bootstrapping::Testing::TestRunner> runner =
        std::make_shared<Halvex::Bootstrapping::Testing::TestRunner>();
    // Binding the reference here works because the SaveFixture base, which holds the engine, is
    // constructed before the members.
    Platform::Sdk::Database::RealtimeDatabase& database = Platform::Sdk::Database::RealtimeDatabase::Of(engine);
    // Replaced with a new object on each run of the entry step, as is the save controller, so a
    // pointer kept from before a restart belongs to the earlier run.
    std::shared_ptr<RecordController<Levels::LevelSaveData>> levels;
    std::shared_ptr<GameSaveDataController> controller;
    Platform::Reactive::DisposablePtr overwriteWatch;
    std::vector<bool> overwrites;
    int runs = 0;
    // Every scene loaded, with the game time.
    std::vector<std::pair<std::string, double>> loadedScenes;
    Platform::Reactive::DisposablePtr sceneWatch;

    CloudSave() {
        auto& scenes = Platform::Engine::SceneSystem::Of(engine);
        // Both scenes are empty: the tests need them to be loadable and to report their names,
        // nothing more.
        scenes.RegisterScene("s_Launch", [](Platform::Engine::SceneBuilder&) {});
        scenes.RegisterScene(GameSaveDataController::CloudSaveOverwritePopUpScene,
                             [](Platform::Engine::SceneBuilder&) {});
        sceneWatch = scenes.OnSceneLoaded().Add([this](Platform::Engine::Scene scene) {
            loadedScenes.emplace_back(scene.Name(), engine.Time().ScaledTimeSinceStartAsDouble());
        });
        runner->entry = std::make_shared<Halvex::Bootstrapping::Testing::ScriptedStep>(
            [this](Halvex::Bootstrapping::Testing::ScriptedStep& step, Platform::Tasks::CancellationToken) {
                ++runs;
                GameSaveData loaded = GameSaveDataController::Load(*serializer, *clock);
                // The record pointer is taken before loaded is moved into the save controller
                // below; swapping the two would read a moved-from save.
                levels = std::make_shared<RecordController<Levels::LevelSaveData>>(loaded.LevelSaveData);
                step.Bind<RecordController<Levels::LevelSaveData>>(levels);
                controller = std::make_shared<GameSaveDataController>(
                    serializer, std::move(loaded),
                    std::vector<std::shared_ptr<::Halvex::Saving::ISaveDataController>>{levels}, clock, signIn, runner);
                // A restart builds a new controller, so the watch is made anew in each run, while
                // overwrites keeps collecting across runs. It is in place before the step returns,
                // and so before the controllers are initialized.
                overwriteWatch = controller->OnOverwriteLocalSaveData()->Subscribe(
                    [this](bool forced) { overwrites.push_back(forced); });
                step.Bind<GameSaveDataController>(controller);
                return Platform::Tasks::CompletedTask();
            });
    }

    void StartUp() {
        runner->Initialize(TimeSpan(0, 0, 30));
        // Bootstrapping needs frames to finish; the limit of ten turns a start-up that hangs into
        // a failure instead of an endless loop.
        for (int i = 0; i < 10 && !runner->IsBootstrapped()->Value(); ++i) Frame();
        // A fatal assertion in a helper returns from the helper alone, so the calling test would
        // still run on after this failure.
        ASSERT_TRUE(runner->IsBootstrapped()->Value());
    }
    void SetLevel(int level) {
        levels->Change([level](Levels::LevelSaveData& record) { record.Level = level; });
    }
    // A save from another device.
    static GameSaveData OtherDevice(int level, double playtime, bool forced) {
        GameSaveData record;
        // The lines below write through the section pointers, so they have to exist first.
        record.CreateIfNull();
        record.ForceOverwriteLocalSaveGame = forced;
        record.LevelSaveData->Level = level;
        record.MetaSaveData->TotalPlaytimeSeconds = playtime;
        // A session count that a local run here does not reach, so finding 40 later shows that the
        // meta record came from the cloud as well.
        record.MetaSaveData->SessionCount = 40;
        return record;
    }
    // Sets the server's value directly, which does not count as a request, so Uploads still counts
    // just what the controller sends.
    void PutInCloud(const GameSaveData& record) {
        database.SetServerValue(CloudPath, SaveJson::WriteGameSaveData(record));
    }
    GameSaveData InCloud() { return SaveJson::ReadGameSaveData(database.ServerValue(CloudPath)); }
    // Counts from the start of the test and is not reset between runs or cases; compare it with an
    // earlier reading where that matters.
    std::size_t Uploads() const { return database.RequestCount(DatabaseOperation::SetValue); }
};

TEST_F(CloudSave, NothingIsUploadedBeforeTheComparisonThenTheLocalSaveEveryTenMinutes) {
    StartUp();
    SetLevel(3);
    // Eleven minutes is longer than the ten-minute upload interval, so the interval alone must not
    // cause an upload while signed out.
    Frames(11 * 60, 1);
    EXPECT_TRUE(database.Requests().empty()) << "signed out: not even read";

    signIn->SignInNow();
    Frames(4, 1);
    EXPECT_EQ(database.GoOnlineCount(), 1u);
    EXPECT_EQ(database.RequestCount(DatabaseOperation::GetValue), 1u);
    ASSERT_EQ(Uploads(), 1u) << "no copy there: the local one goes up";
    GameSaveData uploaded = InCloud();
    uploaded.CreateIfNull();
    EXPECT_EQ(uploaded.LevelSaveData->Level, 3);
    EXPECT_EQ(*uploaded.MetaSaveData, *controller->GameSaveData().MetaSaveData);
    EXPECT_TRUE(log->Contains(LogLevel::Info, "Saving to cloud cloud-user-7"));

    SetLevel(4);
    // The first upload came within the four seconds after sign-in. 590 more seconds make at most
    // 594, still under 600; the 15 that follow make at least 605, so the second upload falls
    // between the two checks.
    Frames(9 * 60 + 50, 1);
    EXPECT_EQ(Uploads(), 1u);
    Frames(15, 1);
    EXPECT_EQ(Uploads(), 2u);
    EXPECT_EQ(InCloud().LevelSaveData->Level, 4);
    EXPECT_TRUE(overwrites.empty());
}

TEST_F(CloudSave, ACopyWithLessPlayTimeLosesToTheLocalSave) {
    // Half a second of play time loses to the local save, which has gathered about five seconds by
    // the time of the sign-in.
    PutInCloud(OtherDevice(9, 0.5, false));
    StartUp();
    SetLevel(2);
    Frames(5, 1);
    signIn->SignInNow();
    Frames(4, 1);
    EXPECT_TRUE(overwrites.empty());
    EXPECT_EQ(Uploads(), 1u);
    EXPECT_EQ(InCloud().LevelSaveData->Level, 2);
    EXPECT_EQ(FileRecord().LevelSaveData->Level, 2);
}

// The cloud copy replaces the local save, forced or because it has more play
// time: both go to the local file before the restart, so the restart reads
// the cloud's save and the old local one does not come back.
TEST_F(CloudSave, ACopyThatWinsIsWrittenLocallyAndTheGameRestartsIntoIt) {
    struct Case {
        const char* name;
        double cloudPlaytime;
        bool forced;
    };
    // One million seconds wins on play time alone. The forced case has 0.5 seconds, which would
    // lose as in the test above, so there the flag decides.
    for (const Case c : {Case{"more play time", 1e6, false}, Case{"forced", 0.5, true}}) {
        SCOPED_TRACE(c.name);
        // Both cases share one fixture, so the files, the cloud value and the collected results of
        // the first have to go before the second starts.
        for (const std::string& name : folder.Names()) std::filesystem::remove(folder / name);
        database.SetServerValue(CloudPath, nullptr);
        overwrites.clear();
        loadedScenes.clear();
        runs = 0;
        log->Clear();
        // The request count cannot be cleared like the rest, so the checks below compare against
        // this reading.
        const std::size_t uploadsBefore = Uploads();

        PutInCloud(OtherDevice(9, c.cloudPlaytime, c.forced));
        StartUp();
        SetLevel(2);
        Frames(3, 1);
        signIn->SignInNow();
        Frames(5, 0.1);

        EXPECT_EQ(overwrites, std::vector<bool>{c.forced});
        EXPECT_TRUE(log->Contains(
            LogLevel::Info,
            std::string("Applying cloud save to local save! Is Forced overwrite: ") + (c.forced ? "True" : "False")));
        const GameSaveData written = FileRecord();
        EXPECT_EQ(written.LevelSaveData->Level, 9);
        EXPECT_EQ(written.MetaSaveData->SessionCount, 40);
        // The flag is dropped when the save is applied; if it were kept, the local file would
        // carry an order to overwrite that has already been carried out.
        EXPECT_FALSE(written.ForceOverwriteLocalSaveGame);
        if (c.forced) {
            // Uploading the copy with the flag cleared ends the forcing. Otherwise the next run
            // would find the flag still set in the cloud and restart again.
            ASSERT_EQ(Uploads(), uploadsBefore + 1) << "uploaded back";
            EXPECT_FALSE(InCloud().ForceOverwriteLocalSaveGame);
            EXPECT_EQ(InCloud().LevelSaveData->Level, 9);
        } else {
            EXPECT_EQ(Uploads(), uploadsBefore);
        }

        // Changes no longer reach the file; the first scene loads, the runner
        // is reset and the pop-up follows two seconds later.
        SetLevel(3);
        // Three seconds in steps of 0.1 cover the two-second pause, and the short steps keep the
        // measured pause close to its real length.
        Frames(30, 0.1);
        EXPECT_EQ(FileRecord().LevelSaveData->Level, 9);
        EXPECT_FALSE(runner->IsBootstrapped()->Value());
        ASSERT_EQ(loadedScenes.size(), 2u);
        EXPECT_EQ(loadedScenes[0].first, "s_Launch");
        EXPECT_EQ(loadedScenes[1].first, GameSaveDataController::CloudSaveOverwritePopUpScene);
        const double pause = loadedScenes[1].second - loadedScenes[0].second;
        EXPECT_GE(pause, 2.0);
        EXPECT_LE(pause, 2.35) << "two seconds and the frames of the scene loads";

        // The launch scene starts the game again: it reads the cloud's save.
        StartUp();
        // One run before the overwrite and one after it; runs was set to 0 at the top of the case.
        EXPECT_EQ(runs, 2);
        EXPECT_EQ(controller->GameSaveData().LevelSaveData->Level, 9);
        EXPECT_EQ(controller->GameSaveData().MetaSaveData->SessionCount, 40);
        Frames(3, 1);
        // The second run started from the cloud's save, so the cloud copy no longer has more play
        // time, and the single entry is the one from the first run.
        EXPECT_TRUE(overwrites.size() == 1u) << "the second run's comparison keeps its save";
        // StartUp waits for IsBootstrapped to turn true, so the runner must be back at false
        // before the next case.
        runner->Reset();
        Frame();
    }
}

TEST_F(CloudSave, AnUnreadableCopyIsAnErrorAndTheLocalSaveIsKeptAndNotUploaded) {
    // Play time and flag would both make this copy win, so if it loses, that is due to the one
    // field of the wrong type.
    Platform::Serialization::Json broken = SaveJson::WriteGameSaveData(OtherDevice(9, 1e6, true));
    broken["MetaSaveData"]["SessionCount"] = "many";
    database.SetServerValue(CloudPath, broken);
    // Read back from the database, so the later comparison is with the value as the server holds
    // it.
    const Platform::Serialization::Json stored = database.ServerValue(CloudPath);
    StartUp();
    SetLevel(2);
    Frames(3, 1);
    signIn->SignInNow();
    // Runs past the ten-minute interval, to show that the periodic upload stays off too and not
    // just the first one.
    Frames(11 * 60, 1);

    EXPECT_TRUE(overwrites.empty());
    EXPECT_EQ(Uploads(), 0u);
    EXPECT_EQ(database.ServerValue(CloudPath), stored) << "not ours to replace";
    EXPECT_EQ(FileRecord().LevelSaveData->Level, 2);
    const std::vector<std::string> errors = log->Messages(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    // The message names the path of the bad field, what was expected and what was found.
    EXPECT_NE(errors[0].find("MetaSaveData.SessionCount: expected an integer, got string"), std::string::npos)
        << errors[0];
    EXPECT_EQ(log->Count(LogLevel::Exception), 0u);
    SetLevel(5);
    Frame();
    EXPECT_EQ(FileRecord().LevelSaveData->Level, 5) << "the local save goes on";
}

}  // namespace
}  // namespace Halvex::Cragwight::Saving::Testing

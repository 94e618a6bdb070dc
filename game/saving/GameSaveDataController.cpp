/*
 * Schedules the disk and cloud writes of one live save tree and settles which copy wins at
 * start-up. A reported change or a direct call makes a disk write due, and one routine at the end
 * of the frame stamps the metadata, copies the old file and serialises the tree. The cloud side
 * waits for sign-in and compares play time, then either uploads the local tree or replaces it and
 * restarts the game. The routines share State and its flags without a lock, so they have to run on
 * one thread.
 */
#include "game/saving/GameSaveDataController.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "core/saving/FileAccess.h"
#include "game/save_records/json/GameSaveDataJson.h"
#include "platform/engine/Engine.h"
#include "platform/engine/persistence/Application.h"
#include "platform/engine/scenes/SceneSystem.h"
#include "platform/reactive/Observable.h"
#include "platform/runtime/Exceptions.h"
#include "platform/sdk/database/RealtimeDatabase.h"
#include "platform/tasks/Waits.h"

namespace Halvex::Cragwight::Saving {

namespace {

using Platform::Engine::FramePhase;
using Platform::Tasks::Task;
using Record = ::Halvex::Cragwight::Saving::GameSaveData;

Platform::Engine::EngineLog* Log() {
    Platform::Engine::Engine* engine = Platform::Engine::Engine::Current();
    return engine ? &engine->Log() : nullptr;
}

void LogInfo(const std::string& message) {
    if (auto* log = Log()) log->Info(message);
}
void LogWarning(const std::string& message) {
    if (auto* log = Log()) log->Warning(message);
}
void LogError(const std::string& message) {
    if (auto* log = Log()) log->Error(message);
}

Platform::Sdk::Database::DatabaseReference CloudSaveReference(const std::string& userId) {
    return Platform::Sdk::Database::RealtimeDatabase::DefaultInstance()
        .RootReference()
        .Child(GameSaveDataController::FirebaseUserCollectionKey)
        .Child(userId);
}

// Clears a flag on every way out of a routine.
class ClearOnExit {
public:
    explicit ClearOnExit(bool& flag) : flag(flag) {}
    ClearOnExit(const ClearOnExit&) = delete;
    ClearOnExit& operator=(const ClearOnExit&) = delete;
    // Also runs when an exception or the destruction of a suspended routine unwinds the scope. The
    // flag has to outlive this object, which holds only a reference.
    ~ClearOnExit() { flag = false; }

private:
    bool& flag;
};

}  // namespace

std::string GameSaveDataController::SavePath() {
    return Platform::Engine::Application::Current().PersistentDataPath() + "/" + SaveFileName;
}

std::string GameSaveDataController::BackupPath() {
    return SavePath() + BackupSuffix;
}

// Stores and checks, but writes and follows nothing until Initialize. Without a runner a cloud
// copy still replaces the local file, but no restart follows. The runner is held weakly, so the
// caller must keep it alive.
GameSaveDataController::GameSaveDataController(
    std::shared_ptr<::Halvex::Saving::ISerializerToPath> serializer, Record gameSaveData,
    std::vector<std::shared_ptr<::Halvex::Saving::ISaveDataController>> saveDataControllers,
    std::shared_ptr<const TimeProviders::ITimeProvider> timeProvider,
    std::shared_ptr<SignIn::ISignInService> signInService,
    std::shared_ptr<Halvex::Bootstrapping::BootstrapRunner> bootstrapRunner) {
    if (!serializer) throw Platform::Runtime::ArgumentNullException("serializer");
    if (!timeProvider) throw Platform::Runtime::ArgumentNullException("timeProvider");
    state->serializer = std::move(serializer);
    state->gameSaveData = std::make_shared<Record>(std::move(gameSaveData));
    state->gameSaveData->CreateIfNull();
    state->saveDataControllers = std::move(saveDataControllers);
    state->timeProvider = std::move(timeProvider);
    state->signInService = std::move(signInService);
    state->bootstrapRunner = std::move(bootstrapRunner);
}

GameSaveDataController::~GameSaveDataController() {
    Dispose();
}

void GameSaveDataController::Initialize() {
    // The disk flag is not among those reset: a write may already be due, and clearing its flag
    // would let the next save replace the completion its callers wait on.
    state->isSavingToCloudThisFrame = false;
    state->hasCloudSaveBeenLoaded = false;
    state->isCloudSaveUnreadable = false;
    state->isDisposed = false;
    state->lastSaveThisSession = state->timeProvider->GetNowUTC();
    SubscribeToChanges(state);
    SaveToDisk().Forget();
    state->scope.Run(LoadAndApplyCloudSave(state));
    StartCloudTimer(state);
}

void GameSaveDataController::Dispose() {
    if (state->isDisposed) return;
    state->isDisposed = true;
    state->disposables.Clear();
    if (state->saveToCloudCts) state->saveToCloudCts->Cancel();
    // Also lets go of the routines it holds, which hold the state.
    state->scope.Dispose();
}

void GameSaveDataController::SubscribeToChanges(const StatePtr& state) {
    std::vector<Platform::Reactive::ObservablePtr<Platform::Runtime::Unit>> changes;
    changes.reserve(state->saveDataControllers.size());
    for (const auto& controller : state->saveDataControllers) {
        if (controller) changes.push_back(controller->OnSaveDataChangedAsObservable());
    }
    // Weak: the subscription lives in the state it would otherwise keep.
    std::weak_ptr<State> weak = state;
    state->disposables.Add(Platform::Reactive::Merge(changes)->Subscribe([weak] {
        if (StatePtr locked = weak.lock()) SaveToDiskWith(locked, locked->gameSaveData).Forget();
    }));
}

// Adds the time since the last stamp to the record, then has the live tree take that record over
// if it is another one. Two calls for one write do not count time twice: 30 seconds after the last
// stamp the first adds 30, and a second at the same instant adds 0.
void GameSaveDataController::UpdateMeta(State& state, Record& record) {
    record.CreateIfNull();
    const Platform::Runtime::DateTimeOffset now = state.timeProvider->GetNowUTC();
    MetaSaveData& meta = *record.MetaSaveData;
    // A clock set back must not take play time away: the cloud copy with
    // more of it wins.
    meta.TotalPlaytimeSeconds += std::max(0.0, (now - state.lastSaveThisSession).TotalSeconds());
    meta.LastSaveTimestamp = now;
    if (Platform::Engine::Engine* engine = Platform::Engine::Engine::Current()) {
        meta.LastSaveAppVersion = Platform::Engine::Application::Of(*engine).Version();
    }
    // Moves back with the clock too, so counting goes on from the new time: after a save at 10:00,
    // one at 09:00 adds 0 and one at 09:05 adds 300 seconds.
    state.lastSaveThisSession = now;
    if (&record != state.gameSaveData.get()) state.gameSaveData->Set(record);
}

Task<void> GameSaveDataController::SaveToDisk() {
    return SaveToDiskWith(state, state->gameSaveData);
}

Task<void> GameSaveDataController::SaveToDisk(std::shared_ptr<Record> record) {
    if (!record) throw Platform::Runtime::ArgumentNullException("record");
    return SaveToDiskWith(state, std::move(record));
}

// Not a coroutine: the record is stamped and joined before the call returns, and an error in that
// step is thrown to the caller, not put in the task. Calls made while a write is due share its
// completion.
Task<void> GameSaveDataController::SaveToDiskWith(StatePtr state, std::shared_ptr<Record> record) {
    // Every write writes the live tree; another tree joins it first, so a
    // write already due this frame carries it.
    if (state->isSavingToDiskThisFrame) {
        if (record != state->gameSaveData) UpdateMeta(*state, *record);
        return state->diskWrite->Task();
    }
    UpdateMeta(*state, *record);
    state->isSavingToDiskThisFrame = true;
    state->diskWrite.emplace();
    Task<void> written = state->diskWrite->Task();
    WriteAtEndOfFrame(state).Forget();
    return written;
}

Task<void> GameSaveDataController::WriteAtEndOfFrame(StatePtr state) {
    std::exception_ptr failure;
    try {
        // After every other change of the frame.
        co_await Platform::Tasks::Yield(FramePhase::LastPostLateUpdate);
        UpdateMeta(*state, *state->gameSaveData);
        const std::string path = SavePath();
        // The copy must come before the serialising, or the new content would replace the last
        // good copy. Its failure is only logged, so a missing backup does not stop the save.
        try {
            ::Halvex::Saving::FileAccess().Get().CopyFile(path, path + BackupSuffix);
        } catch (const std::exception& error) {
            LogWarning(std::string("The previous save could not be kept as a copy: ") + error.what());
        }
        state->serializer->SerializeTo(state->gameSaveData, path);
    } catch (...) {
        failure = std::current_exception();
    }
    // Cleared whatever the outcome, so the next change writes everything
    // again.
    state->isSavingToDiskThisFrame = false;
    // Moved out and emptied before it is completed: completing may resume a waiter that saves
    // again at once, and that save must be able to put a new completion in diskWrite.
    Platform::Tasks::TaskCompletionSource<void> written = std::move(*state->diskWrite);
    state->diskWrite.reset();
    if (failure) {
        written.TrySetException(failure);
    } else {
        written.TrySetResult();
    }
}

Task<void> GameSaveDataController::SaveToCloud() {
    return SaveToCloudWith(state, state->gameSaveData);
}

Task<void> GameSaveDataController::SaveToCloud(std::shared_ptr<Record> record) {
    if (!record) throw Platform::Runtime::ArgumentNullException("record");
    return SaveToCloudWith(state, std::move(record));
}

Task<void> GameSaveDataController::SaveToCloudWith(StatePtr state, std::shared_ptr<Record> record) {
    // Ends without restarting the timer. While another upload is pending this call adds nothing:
    // that one sends its own record and restarts the timer itself.
    if (!state->signInService || state->isSavingToCloudThisFrame) co_return;
    {
        state->isSavingToCloudThisFrame = true;
        ClearOnExit clear(state->isSavingToCloudThisFrame);
        co_await Platform::Tasks::Yield(FramePhase::LastPostLateUpdate);

        const std::string userId = state->signInService->FirebaseUserId()->Value();
        if (!state->hasCloudSaveBeenLoaded) {
            LogWarning("The cloud save is not uploaded before it has been compared with the local save");
        } else if (state->isCloudSaveUnreadable) {
            LogWarning("The cloud save is not uploaded: the one stored there could not be read and is kept");
        } else if (userId.empty()) {
            LogWarning("The cloud save is not uploaded: there is no cloud user id");
        } else {
            LogInfo("Saving to cloud " + userId);
            CloudSaveReference(userId).SetRawJsonValueAsync(SaveJson::GameSaveDataToJsonText(*record)).Forget();
        }
    }
    // Reached after a refused upload too, so the next interval tries again, for instance once
    // there is a user id.
    StartCloudTimer(state);
}

void GameSaveDataController::StartCloudTimer(const StatePtr& state) {
    if (state->isDisposed) return;
    // At most one timer waits: an upload asked for 4 minutes into the interval moves the next one
    // to 10 minutes after it. When the timer's own upload gets here its wait is already over, so
    // the cancel does not stop it.
    if (state->saveToCloudCts) state->saveToCloudCts->Cancel();
    state->saveToCloudCts = Platform::Tasks::CancellationTokenSource::CreateLinkedTokenSource({state->scope.Token()});
    state->scope.Run(SaveToCloudAfterDelay(state, state->saveToCloudCts->Token()));
}

Task<void> GameSaveDataController::SaveToCloudAfterDelay(StatePtr state, Platform::Tasks::CancellationToken token) {
    // A cancelled wait ends this routine as cancelled, which stays quiet.
    Task<void> interval = Platform::Tasks::Delay(CloudSaveInterval, token);
    co_await interval;
    // The upload restarts the timer at its end, which is what makes this single wait repeat.
    Task<void> upload = SaveToCloudWith(state, state->gameSaveData);
    co_await upload;
}

Task<void> GameSaveDataController::LoadAndApplyCloudSave(StatePtr state) {
    if (!state->signInService) co_return;
    const std::shared_ptr<SignIn::ISignInService> signIn = state->signInService;
    // Awaited tasks are named first: GCC 12 destroys a lambda temporary of a
    // co_await expression twice.
    Task<void> signedIn = Platform::Tasks::WaitUntil([signIn] { return signIn->IsSignedIn()->Value(); },
                                                     FramePhase::Update, state->scope.Token());
    co_await signedIn;

    const std::string userId = signIn->FirebaseUserId()->Value();
    Platform::Sdk::Database::RealtimeDatabase::DefaultInstance().GoOnline();
    Task<Platform::Sdk::Database::DataSnapshot> read = CloudSaveReference(userId).GetValueAsync();
    const Platform::Sdk::Database::DataSnapshot snapshot = co_await read;
    // Must be set before the uploads below, which SaveToCloudWith would otherwise refuse. If the
    // read throws, it stays false and this run uploads nothing.
    state->hasCloudSaveBeenLoaded = true;

    if (!snapshot.Exists()) {
        Task<void> upload = SaveToCloudWith(state, state->gameSaveData);
        co_await upload;
        co_return;
    }
    std::shared_ptr<Record> cloudSaveData;
    try {
        cloudSaveData = std::make_shared<Record>(SaveJson::ReadGameSaveData(snapshot.Value()));
    } catch (const Platform::Runtime::FormatException& error) {
        state->isCloudSaveUnreadable = true;
        LogError("The cloud save of " + userId + " cannot be read, so the local save is kept: " + error.what());
        co_return;
    }
    cloudSaveData->CreateIfNull();
    // Only more play time wins (a NaN, which compares false, never does).
    const bool cloudHasMorePlaytime =
        cloudSaveData->MetaSaveData->TotalPlaytimeSeconds > state->gameSaveData->MetaSaveData->TotalPlaytimeSeconds;
    // With equal totals the local tree stays: 3600 seconds on both sides uploads the local one,
    // while 3601 in the cloud replaces it. The flag wins even with less play time.
    if (!cloudSaveData->ForceOverwriteLocalSaveGame && !cloudHasMorePlaytime) {
        Task<void> upload = SaveToCloudWith(state, state->gameSaveData);
        co_await upload;
        co_return;
    }
    // It restarts the game, which disposes this controller: it runs on its
    // own and holds the state itself.
    OverwriteLocalSaveData(state, std::move(cloudSaveData)).Forget();
}

Task<void> GameSaveDataController::OverwriteLocalSaveData(StatePtr state, std::shared_ptr<Record> cloudSaveData) {
    const bool forced = cloudSaveData->ForceOverwriteLocalSaveGame;
    LogInfo(std::string("Applying cloud save to local save! Is Forced overwrite: ") + (forced ? "True" : "False"));
    state->onOverwriteLocalSaveData->OnNext(forced);
    state->disposables.Clear();
    // Cleared before both the write and the upload, which take this same record; left set, the
    // copy would win again at the next start whatever its play time. The steps below use the value
    // kept in forced.
    cloudSaveData->ForceOverwriteLocalSaveGame = false;

    // The cloud copy goes to the local file whether it was forced or not:
    // the restart reads the local file. Only once it is there is a forced
    // copy uploaded back without its flag, so a failed write leaves the
    // cloud asking again at the next start.
    const Record previous = *state->gameSaveData;
    bool written = true;
    try {
        Task<void> write = SaveToDiskWith(state, cloudSaveData);
        co_await write;
    } catch (const std::exception& error) {
        written = false;
        LogError(std::string("The cloud save could not be written to the local file, so the local save is kept: ") +
                 error.what());
    }
    if (!written) {
        state->gameSaveData->Set(previous);
        // Following was stopped above and has to resume with the local tree, except where Dispose
        // has ended it.
        if (!state->isDisposed) SubscribeToChanges(state);
        co_return;
    }
    if (forced) {
        Task<void> upload = SaveToCloudWith(state, cloudSaveData);
        co_await upload;
    }

    // Held strongly from here on, so the runner stays alive across the scene loads below.
    const std::shared_ptr<Halvex::Bootstrapping::BootstrapRunner> runner = state->bootstrapRunner.lock();
    if (!runner) {
        LogWarning("The cloud save replaced the local save, but there is no start-up to restart");
        co_return;
    }
    // No scope token here: the restart disposes this controller, and the steps after it must still
    // run. A start-up still in progress is allowed to finish first.
    Task<void> bootstrapped = Platform::Tasks::WaitUntil([runner] { return runner->IsBootstrapped()->Value(); });
    co_await bootstrapped;
    Platform::Engine::SceneSystem& scenes = Platform::Engine::SceneSystem::Of(*Platform::Engine::Engine::Current());
    Task<void> firstScene = Platform::Tasks::ToTask(scenes.LoadSceneAsync(0, Platform::Engine::LoadSceneMode::Single));
    co_await firstScene;
    // Reset waits until scene 0 is loaded, and the pop-up is added last, after a pause that lets
    // the restart get going.
    runner->Reset();
    Task<void> pause = Platform::Tasks::Delay(2.0f);
    co_await pause;
    Task<void> popUp = Platform::Tasks::ToTask(
        scenes.LoadSceneAsync(CloudSaveOverwritePopUpScene, Platform::Engine::LoadSceneMode::Additive));
    co_await popUp;
}

}  // namespace Halvex::Cragwight::Saving

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/bootstrapping/BootstrapRunner.h"
#include "core/lifecycle/IInitializable.h"
#include "core/saving/IDeserializerFromPath.h"
#include "core/saving/ISaveDataController.h"
#include "core/saving/ISerializerToPath.h"
#include "core/time/ITimeProvider.h"
#include "game/save_records/GameSaveData.h"
#include "integrations/sign_in/ISignInService.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Subject.h"
#include "platform/runtime/IDisposable.h"
#include "platform/runtime/TimeSpan.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "platform/tasks/TaskScope.h"

namespace Halvex::Cragwight::Saving {

// Owns the live save tree for the run: loads "data.save" at start-up and
// rewrites it whole at the end of every frame in which a record save-data
// controller reported a change, at most once per frame, through the atomic
// writer. Before each write the previous file is kept as "data.save.bak",
// the last good copy a damaged file falls back to.
//
// With a sign-in service it also keeps the cloud copy: the tree as JSON
// under "users"/<cloud user id>, compared with the local save once the
// player is signed in (the copy with more play time wins; a copy marked to
// overwrite always does, and is then written to the local file too) and
// uploaded every 10 minutes of game time after that.
//
// Its routines hold the controller's state rather than the controller, so
// a write that is due at the end of the frame still happens after Dispose.
class GameSaveDataController final : public virtual IInitializable, public virtual Platform::Runtime::IDisposable {
public:
    static constexpr const char* FirebaseUserCollectionKey = "users";
    static constexpr const char* SaveFileName = "data.save";
    static constexpr const char* BackupSuffix = ".bak";
    static constexpr const char* DamagedSuffix = ".damaged-";
    static constexpr const char* CloudSaveOverwritePopUpScene = "s_CloudSaveOverwritePopUp";
    static constexpr Platform::Runtime::TimeSpan CloudSaveInterval{0, 10, 0};

    // The current engine's persistent data folder + "/data.save", asked on
    // every use (tests move the folder between engines).
    static std::string SavePath();
    // SavePath() + ".bak".
    static std::string BackupPath();

    // Reads the save and fills its missing records. A missing file is a
    // first start: a new save. A file that exists but does not read (damaged
    // bytes, a null root record, a read error) is moved aside as
    // "data.save.damaged-<UTC time>" with its bytes unchanged, logged as an
    // error and on the crash reporter, and the last good copy is read in its
    // place, or a new save started when there is none that reads. Never
    // fails for the file's sake, so the start-up goes on.
    static ::Halvex::Cragwight::Saving::GameSaveData Load(::Halvex::Saving::IDeserializerFromPath& deserializer,
                                                          const TimeProviders::ITimeProvider& timeProvider);

    // `signInService` may be null: then there is no cloud copy and no
    // database access. `bootstrapRunner` restarts the game after a cloud
    // copy has replaced the local save.
    GameSaveDataController(std::shared_ptr<::Halvex::Saving::ISerializerToPath> serializer,
                           ::Halvex::Cragwight::Saving::GameSaveData gameSaveData,
                           std::vector<std::shared_ptr<::Halvex::Saving::ISaveDataController>> saveDataControllers,
                           std::shared_ptr<const TimeProviders::ITimeProvider> timeProvider,
                           std::shared_ptr<SignIn::ISignInService> signInService,
                           std::shared_ptr<Halvex::Bootstrapping::BootstrapRunner> bootstrapRunner);
    ~GameSaveDataController() override;
    GameSaveDataController(const GameSaveDataController&) = delete;
    GameSaveDataController& operator=(const GameSaveDataController&) = delete;

    // The live root record.
    const ::Halvex::Cragwight::Saving::GameSaveData& GameSaveData() const { return *state->gameSaveData; }
    // Raised with the cloud copy's overwrite flag just before that copy
    // replaces the local save.
    Platform::Reactive::ObservablePtr<bool> OnOverwriteLocalSaveData() const { return state->onOverwriteLocalSaveData; }

    // Follows every controller's changes, schedules the run's first write
    // and starts the cloud comparison and the upload timer.
    void Initialize() override;
    // Stops following changes and ends the upload timer.
    void Dispose() override;

    // Schedules the write of the live tree at the end of this frame (when one
    // is already due, that one); the task ends with the write, failing with
    // its error.
    Platform::Tasks::Task<void> SaveToDisk();
    // The same for another tree, whose records the live tree takes first.
    Platform::Tasks::Task<void> SaveToDisk(std::shared_ptr<::Halvex::Cragwight::Saving::GameSaveData> record);
    // Uploads the live tree (or another one) after a yield to the end of
    // the frame, without waiting for the upload to complete; then restarts
    // the upload timer. Nothing without a sign-in service, nothing before
    // the cloud copy has been compared with the local one (an earlier upload
    // could replace a copy with more play time), and nothing once the cloud
    // copy turned out unreadable (it is not ours to replace).
    Platform::Tasks::Task<void> SaveToCloud();
    Platform::Tasks::Task<void> SaveToCloud(std::shared_ptr<::Halvex::Cragwight::Saving::GameSaveData> record);

private:
    struct State {
        std::shared_ptr<::Halvex::Saving::ISerializerToPath> serializer;
        std::shared_ptr<::Halvex::Cragwight::Saving::GameSaveData> gameSaveData;
        std::vector<std::shared_ptr<::Halvex::Saving::ISaveDataController>> saveDataControllers;
        std::shared_ptr<const TimeProviders::ITimeProvider> timeProvider;
        std::shared_ptr<SignIn::ISignInService> signInService;
        // Weak: the runner's container holds this controller.
        std::weak_ptr<Halvex::Bootstrapping::BootstrapRunner> bootstrapRunner;
        Platform::Reactive::CompositeDisposable disposables;
        std::shared_ptr<Platform::Reactive::Subject<bool>> onOverwriteLocalSaveData =
            std::make_shared<Platform::Reactive::Subject<bool>>();
        Platform::Runtime::DateTimeOffset lastSaveThisSession;
        std::optional<Platform::Tasks::CancellationTokenSource> saveToCloudCts;
        // The completion of the write due at the end of this frame.
        std::optional<Platform::Tasks::TaskCompletionSource<void>> diskWrite;
        bool isSavingToDiskThisFrame = false;
        bool isSavingToCloudThisFrame = false;
        bool hasCloudSaveBeenLoaded = false;
        bool isCloudSaveUnreadable = false;
        bool isDisposed = false;
        // The cloud comparison and the upload timer; Dispose ends them.
        Platform::Tasks::TaskScope scope;
    };
    using StatePtr = std::shared_ptr<State>;

    static void SubscribeToChanges(const StatePtr& state);
    static void UpdateMeta(State& state, ::Halvex::Cragwight::Saving::GameSaveData& record);
    static Platform::Tasks::Task<void> SaveToDiskWith(
        StatePtr state, std::shared_ptr<::Halvex::Cragwight::Saving::GameSaveData> record);
    static Platform::Tasks::Task<void> WriteAtEndOfFrame(StatePtr state);
    static Platform::Tasks::Task<void> SaveToCloudWith(
        StatePtr state, std::shared_ptr<::Halvex::Cragwight::Saving::GameSaveData> record);
    static void StartCloudTimer(const StatePtr& state);
    static Platform::Tasks::Task<void> SaveToCloudAfterDelay(StatePtr state, Platform::Tasks::CancellationToken token);
    static Platform::Tasks::Task<void> LoadAndApplyCloudSave(StatePtr state);
    static Platform::Tasks::Task<void> OverwriteLocalSaveData(
        StatePtr state, std::shared_ptr<::Halvex::Cragwight::Saving::GameSaveData> cloudSaveData);

    StatePtr state = std::make_shared<State>();
};

}  // namespace Halvex::Cragwight::Saving

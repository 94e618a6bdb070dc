#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/lifecycle/IInitializable.h"
#include "core/saving/PackedSerializer.h"
#include "core/saving/SaveDataController.h"
#include "core/time/FakeTimeProvider.h"
#include "game/save_records/GameSaveData.h"
#include "game/saving/GameSaveDataController.h"
#include "integrations/sign_in/ISignInService.h"
#include "platform/engine/persistence/Application.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subject.h"
#include "platform/runtime/IDisposable.h"
#include "platform/serialization/PackedSerialization.h"
#include "tests/platform/engine/EngineTestSupport.h"
#include "tests/platform/engine/persistence/TemporaryFolder.h"

namespace Halvex::Cragwight::Saving::Testing {

using Platform::Runtime::DateTimeOffset;
using Platform::Runtime::TimeSpan;

// A record controller as the game's are: it writes into its record of the
// live tree and signals once initialized.
template <class Record>
class RecordController final : public ::Halvex::Saving::SaveDataController<Record>,
                               public virtual IInitializable,
                               public virtual Platform::Runtime::IDisposable {
public:
    // The record is shared, not copied, so a change made here shows in whatever else holds the
    // same pointer.
    explicit RecordController(std::shared_ptr<Record> record)
        : ::Halvex::Saving::SaveDataController<Record>(std::move(record)) {}
    void Initialize() override { this->SetIsInitialized(true); }
    void Dispose() override { this->SetIsInitialized(false); }
    void Change(const std::function<void(Record&)>& change) {
        // The 0 is a dummy argument that the lambda ignores, since the edit itself comes from the
        // caller's function. That function is captured by reference, so the callback has to run
        // before Change returns; kept for later, it would dangle.
        this->OnSaveDataChanged(0, [this, &change](int) { change(this->SaveData()); });
    }
};

// Counts the writes that reach the file, with the frame of each.
class CountingSerializer final : public ::Halvex::Saving::ISerializerToPath {
public:
    void SerializeObjectTo(const ::Halvex::Saving::SerializableObject& obj, const std::string& path) override {
        // The frame is noted before the write is passed on, so an attempt that throws is still
        // counted. This reads the current engine, so one must exist when a write happens.
        frames.push_back(Platform::Engine::Engine::Current()->Time().FrameCount());
        inner.SerializeObjectTo(obj, path);
    }
    // One entry per write in call order: the size is the number of writes, and two equal entries
    // mean two writes in one frame.
    std::vector<std::int64_t> frames;

private:
    ::Halvex::Saving::PackedSerializer inner;
};

// A signed-out player who signs in when the test says so.
class FakeSignIn final : public ::Halvex::SignIn::ISignInService {
public:
    // Reads the id property without looking at the sign-in flag, so the id is there while signed
    // out too.
    std::string UserId() const override { return firebaseUserId->Value(); }
    Platform::Reactive::ReadOnlyReactivePropertyPtr<std::string> FirebaseUserId() const override {
        return firebaseUserId;
    }
    Platform::Reactive::ObservablePtr<Platform::Runtime::Unit> RequestResetBootstrapping() const override {
        return reset;
    }
    Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> IsSignedIn() const override { return signedIn; }
    // Shares the flag with IsSignedIn, so the two can never differ: a signed-in player here always
    // counts as anonymous as well.
    Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> IsSignedInAnonymous() const override { return signedIn; }
    Platform::Tasks::Task<::Halvex::SignIn::SignInResult> TryAutomaticSignIn() override { return SignedIn(); }
    Platform::Tasks::Task<::Halvex::SignIn::SignInResult> SignInAnonymous() override { return SignedIn(); }
    Platform::Tasks::Task<::Halvex::SignIn::SignInResult> SignInWithAuthProvider() override { return SignedIn(); }
    // Only the flag falls; the user id keeps its value after signing out.
    Platform::Tasks::Task<void> SignOutFromAuthProvider() override {
        signedIn->SetValue(false);
        return Platform::Tasks::CompletedTask();
    }
    void Initialize() override {}
    void Dispose() override {}

    void SignInNow() { signedIn->SetValue(true); }
    // Shared by the three sign-in calls, which therefore succeed at once. The flag is set before
    // the finished task is made, so a caller that awaits the result finds the player already
    // signed in.
    Platform::Tasks::Task<::Halvex::SignIn::SignInResult> SignedIn() {
        SignInNow();
        return Platform::Tasks::FromResult(::Halvex::SignIn::SignInResult::Success);
    }

    std::shared_ptr<Platform::Reactive::ReactiveProperty<std::string>> firebaseUserId =
        std::make_shared<Platform::Reactive::ReactiveProperty<std::string>>("cloud-user-7");
    std::shared_ptr<Platform::Reactive::ReactiveProperty<bool>> signedIn =
        std::make_shared<Platform::Reactive::ReactiveProperty<bool>>(false);
    std::shared_ptr<Platform::Reactive::Subject<Platform::Runtime::Unit>> reset =
        std::make_shared<Platform::Reactive::Subject<Platform::Runtime::Unit>>();
};

// One installation's data folder on a fresh engine, with a fake wall clock
// that moves with the game clock.
struct SaveFixture : Platform::Engine::Testing::EngineFixture {
    Platform::Engine::Testing::TemporaryFolder folder;
    std::shared_ptr<TimeProviders::FakeTimeProvider> clock = std::make_shared<TimeProviders::FakeTimeProvider>();
    std::shared_ptr<::Halvex::Saving::PackedSerializer> serializer =
        std::make_shared<::Halvex::Saving::PackedSerializer>();

    SaveFixture() {
        // Set in the constructor, so that whatever a test builds afterwards already finds the
        // temporary folder as its data path.
        Platform::Engine::Application::Of(engine).SetPersistentDataPath(folder.Path());
        // A fixed start keeps timestamps the same from run to run.
        clock->SetFakeNow(DateTimeOffset::Parse("2024-05-10T09:00:00Z"));
    }

    Platform::Engine::FileSystem& Files() { return Platform::Engine::Application::Of(engine).Files(); }
    std::string SavePath() const { return (folder / "data.save").string(); }
    // Asks the disk directly instead of going through the engine's file system.
    bool SaveExists() const { return std::filesystem::exists(folder / "data.save"); }

    // What the file holds, decoded.
    GameSaveData FileRecord(const std::string& path) {
        // Decodes straight from the bytes, without the fixture's serializer. A payload that
        // decodes to a null record comes back as a default one, and the result is a copy that a
        // test may alter freely.
        auto record =
            Platform::Serialization::FromPackedBytes<std::shared_ptr<GameSaveData>>(Files().ReadAllBytes(path));
        return record ? *record : GameSaveData{};
    }
    GameSaveData FileRecord() { return FileRecord(SavePath()); }

    // One frame of `seconds` on both clocks.
    void Frame(double seconds = 1.0 / 60) {
        // The wall clock moves first, so code that runs inside the engine step already sees the
        // new time. From 09:00:00, Frame(0.5) runs its step at 09:00:00.5.
        clock->SetFakeNow(clock->GetNow().AddSeconds(seconds));
        engine.Step(static_cast<float>(seconds));
    }
    // The seconds are per frame, not in total: Frames(3, 10) moves both clocks by 30 seconds in
    // three steps.
    void Frames(int count, double seconds) {
        for (int i = 0; i < count; ++i) Frame(seconds);
    }
};

}  // namespace Halvex::Cragwight::Saving::Testing

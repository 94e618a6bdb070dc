#pragma once

#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/reactive/Disposable.h"
#include "platform/sdk/database/DataSnapshot.h"
#include "platform/sdk/database/DatabasePath.h"
#include "platform/sdk/database/DatabaseReference.h"
#include "platform/serialization/JsonText.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskCompletionSource.h"

namespace Platform::Engine {
class Engine;
}

namespace Platform::Sdk::Database {

enum class DatabaseOperation { GetValue, SetValue, UpdateChildren, RemoveValue };

// One request as the database saw it.
struct DatabaseRequest {
    DatabaseOperation Operation;
    DatabasePath Path;
};

// The local stand-in for the cloud realtime database: one JSON tree kept in
// memory, read and written by path.
//
// - Stored values follow the cloud's rules: null is no value, a member set
//   to null is removed, and an object left without members goes too. Every
//   key of a written value is checked like a path key, and nesting deeper
//   than Serialization::MaxJsonDepth is refused (ArgumentException in the
//   request's task).
// - Requests complete `CompletionFrames` frames after the call at the update
//   phase (1 by default), or inside the call for 0; writes take effect when
//   they complete. Requests made while offline wait until GoOnline and then
//   complete in the order they were made.
// - Value listeners hear the current value when they start listening and
//   then every change of their location, in the order they started.
// - Tests and tools act as the server with SetServerValue (written at once,
//   listeners told) and script the failure of the next request of an
//   operation with ScriptNextFailure.
//
// One per engine (Of / DefaultInstance).
class RealtimeDatabase {
public:
    RealtimeDatabase();
    ~RealtimeDatabase();
    RealtimeDatabase(const RealtimeDatabase&) = delete;
    RealtimeDatabase& operator=(const RealtimeDatabase&) = delete;

    static RealtimeDatabase& Of(Engine::Engine& engine);
    // Of the current engine; InvalidOperationException when there is none.
    static RealtimeDatabase& DefaultInstance();

    void GoOnline();
    void GoOffline();
    bool IsOnline() const { return online; }

    DatabaseReference RootReference() { return {*this, DatabasePath()}; }
    // ArgumentException for a path with a key that is not allowed.
    DatabaseReference GetReference(std::string_view path) { return {*this, DatabasePath::Parse(path)}; }

    // The operations of DatabaseReference, by path.
    Tasks::Task<DataSnapshot> GetValueAsync(DatabasePath path);
    Tasks::Task<void> SetValueAsync(DatabasePath path, Serialization::Json value);
    Tasks::Task<void> SetRawJsonValueAsync(DatabasePath path, std::string json);
    Tasks::Task<void> UpdateChildrenAsync(DatabasePath path, Serialization::Json::object_t values);
    Tasks::Task<void> RemoveValueAsync(DatabasePath path);
    Reactive::DisposablePtr ListenForValueChanged(const DatabasePath& path,
                                                  std::function<void(const DataSnapshot&)> listener);

    // --- The server's side, for tests and tools ---
    // Writes at once (the same rules as a request) and tells the listeners.
    void SetServerValue(const DatabasePath& path, Serialization::Json value);
    void SetServerValue(std::string_view path, Serialization::Json value) {
        SetServerValue(DatabasePath::Parse(path), std::move(value));
    }
    // The stored value; null when there is none.
    Serialization::Json ServerValue(const DatabasePath& path) const;
    Serialization::Json ServerValue(std::string_view path) const { return ServerValue(DatabasePath::Parse(path)); }

    // The next request of the operation fails with the error.
    void ScriptNextFailure(DatabaseOperation operation, std::exception_ptr error);
    int CompletionFrames() const { return completionFrames; }
    void SetCompletionFrames(int frames) { completionFrames = frames < 0 ? 0 : frames; }
    const std::vector<DatabaseRequest>& Requests() const { return requests; }
    std::size_t RequestCount(DatabaseOperation operation) const;
    std::size_t GoOnlineCount() const { return goOnlineCount; }
    std::size_t ListenerCount() const;

private:
    struct Listener;

    Tasks::Task<void> Answer(DatabaseOperation operation, DatabasePath path);
    void Write(const DatabasePath& path, Serialization::Json value);
    void NotifyListeners();

    Serialization::Json root;
    bool online = true;
    std::optional<Tasks::TaskCompletionSource<>> backOnline;
    std::map<DatabaseOperation, std::deque<std::exception_ptr>> failures;
    std::vector<DatabaseRequest> requests;
    std::vector<std::shared_ptr<Listener>> listeners;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    int completionFrames = 1;
    std::size_t goOnlineCount = 0;
};

}  // namespace Platform::Sdk::Database

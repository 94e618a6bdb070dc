/*
 * Keeps the whole database as one JSON tree and plays the server for it. A client write is
 * validated first, then waits in Answer for the connection, the frame delay and a scripted
 * failure, and only then changes the tree through Write and tells the listeners. Reads take the
 * same wait and see the tree as it is at completion. Write prunes after each change, so the tree
 * holds no null members or empty objects.
 */
#include "platform/sdk/database/RealtimeDatabase.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/runtime/Exceptions.h"
#include "platform/tasks/Waits.h"

namespace Platform::Sdk::Database {

using Serialization::Json;

// Shared by the listener list and by a notification round in progress. The last value told decides
// whether there is news; the active flag stops calls to a listener removed during a round.
struct RealtimeDatabase::Listener {
    DatabasePath path;
    std::function<void(const DataSnapshot&)> callback;
    Json last;
    bool active = true;
};

namespace {

void ValidateValue(const Json& value, int depth) {
    // Checked before going deeper, which also bounds this recursion. The outermost value has depth
    // 0.
    if (depth > Serialization::MaxJsonDepth) {
        throw Runtime::ArgumentException("A database value may not be nested deeper than " +
                                         std::to_string(Serialization::MaxJsonDepth) + " levels");
    }
    if (value.is_object()) {
        for (const auto& [key, member] : value.items()) {
            DatabasePath::ValidateKey(key);
            ValidateValue(member, depth + 1);
        }
    } else if (value.is_array()) {
        for (const Json& element : value) ValidateValue(element, depth + 1);
    }
}

// Null members and objects left empty are no values.
void Prune(Json& value) {
    if (value.is_object()) {
        for (auto member = value.begin(); member != value.end();) {
            // Children go first, so emptiness travels upwards: in {"a":{"b":null}} b is erased, a
            // becomes null and is erased, and the whole value ends as null.
            Prune(*member);
            if (member->is_null() || (member->is_object() && member->empty())) {
                member = value.erase(member);
            } else {
                ++member;
            }
        }
        if (value.empty()) value = nullptr;
    } else if (value.is_array()) {
        // Null elements stay in place, since removing them would shift the indexes of the others.
        for (Json& element : value) Prune(element);
    }
}

const Json* Find(const Json& root, const DatabasePath& path) {
    const Json* node = &root;
    for (const std::string& key : path.Keys()) {
        // Only objects are walked, so a path that leads through an array or a plain value finds
        // nothing.
        if (!node->is_object()) return nullptr;
        const auto found = node->find(key);
        if (found == node->end()) return nullptr;
        node = &*found;
    }
    return node;
}

}  // namespace

RealtimeDatabase::RealtimeDatabase() = default;

// Disposables handed to listeners share this flag and may outlive the database; once it is false
// they leave the listener list alone.
RealtimeDatabase::~RealtimeDatabase() {
    *alive = false;
}

RealtimeDatabase& RealtimeDatabase::Of(Engine::Engine& engine) {
    return engine.FindOrAttach<RealtimeDatabase>();
}

RealtimeDatabase& RealtimeDatabase::DefaultInstance() {
    return Of(Engine::Engine::RequireCurrent());
}

void RealtimeDatabase::GoOnline() {
    ++goOnlineCount;
    if (online) return;
    online = true;
    // Resumes the waiting requests in the order they were made.
    std::optional<Tasks::TaskCompletionSource<>> waiting = std::move(backOnline);
    // A moved-from optional still counts as filled, so it is emptied by hand. This happens before
    // the waiters resume, because one of them may go offline again and set up a new source.
    backOnline.reset();
    if (waiting) waiting->TrySetResult();
}

void RealtimeDatabase::GoOffline() {
    // A second call must not replace the source, or the requests already waiting on it would never
    // resume.
    if (!online) return;
    online = false;
    backOnline.emplace();
}

// The request is logged and its scripted failure taken before any wait, so failures match requests
// in call order. A failure is thrown only after the waits, and before the caller has changed
// anything.
Tasks::Task<void> RealtimeDatabase::Answer(DatabaseOperation operation, DatabasePath path) {
    requests.push_back({operation, std::move(path)});
    std::exception_ptr failure;
    std::deque<std::exception_ptr>& scripted = failures[operation];
    if (!scripted.empty()) {
        failure = scripted.front();
        scripted.pop_front();
    }
    // A loop, because the connection may be gone again by the time this request resumes.
    while (!online) {
        Tasks::Task<void> reconnected = backOnline->Task();
        co_await reconnected;
    }
    if (completionFrames > 0) {
        Tasks::Task<void> answer = Tasks::DelayFrame(completionFrames);
        co_await answer;
    }
    if (failure) std::rethrow_exception(failure);
}

Tasks::Task<DataSnapshot> RealtimeDatabase::GetValueAsync(DatabasePath path) {
    Tasks::Task<void> answer = Answer(DatabaseOperation::GetValue, path);
    co_await answer;
    co_return DataSnapshot(path.Key(), ServerValue(path));
}

Tasks::Task<void> RealtimeDatabase::SetValueAsync(DatabasePath path, Json value) {
    // Runs before Answer, so a rejected value is not logged as a request and uses up no scripted
    // failure.
    ValidateValue(value, 0);
    Tasks::Task<void> answer = Answer(DatabaseOperation::SetValue, path);
    co_await answer;
    Write(path, std::move(value));
    NotifyListeners();
}

Tasks::Task<void> RealtimeDatabase::SetRawJsonValueAsync(DatabasePath path, std::string json) {
    Json value = Serialization::ParseJson(json);
    ValidateValue(value, 0);
    // Logged as SetValue, so it shares that operation's count and scripted failures.
    Tasks::Task<void> answer = Answer(DatabaseOperation::SetValue, path);
    co_await answer;
    Write(path, std::move(value));
    NotifyListeners();
}

Tasks::Task<void> RealtimeDatabase::UpdateChildrenAsync(DatabasePath path, Json::object_t values) {
    std::vector<std::pair<DatabasePath, Json>> writes;
    writes.reserve(values.size());
    for (auto& [relative, value] : values) {
        DatabasePath child = path.ChildPath(relative);
        // Text such as "" or "/" resolves to the path itself and would replace the whole value
        // instead of one child.
        if (child == path) throw Runtime::ArgumentException("An update names no child");
        ValidateValue(value, 0);
        writes.emplace_back(std::move(child), std::move(value));
    }
    Tasks::Task<void> answer = Answer(DatabaseOperation::UpdateChildren, path);
    co_await answer;
    // Every entry was checked before the wait, so a bad one leaves all children unchanged.
    // Listeners are told once, after the last write, and never see half an update.
    for (auto& [child, value] : writes) Write(child, std::move(value));
    NotifyListeners();
}

Tasks::Task<void> RealtimeDatabase::RemoveValueAsync(DatabasePath path) {
    Tasks::Task<void> answer = Answer(DatabaseOperation::RemoveValue, path);
    co_await answer;
    Write(path, nullptr);
    NotifyListeners();
}

Reactive::DisposablePtr RealtimeDatabase::ListenForValueChanged(const DatabasePath& path,
                                                                std::function<void(const DataSnapshot&)> listener) {
    if (!listener) throw Runtime::ArgumentNullException("listener");
    auto entry = std::make_shared<Listener>(Listener{path, std::move(listener), ServerValue(path)});
    // Registered before the first call, with the value about to be told already stored as last, so
    // a write made inside that call is noticed.
    listeners.push_back(entry);
    const std::function<void(const DataSnapshot&)> callback = entry->callback;
    callback(DataSnapshot(path.Key(), entry->last));
    std::weak_ptr<Listener> weak = entry;
    return Reactive::Disposable::Create([this, weak, token = alive] {
        const std::shared_ptr<Listener> stopping = weak.lock();
        if (!stopping) return;
        // A round in progress may still hold this listener in its copy of the list; the flag keeps
        // it from being called.
        stopping->active = false;
        if (!*token) return;
        listeners.erase(std::remove(listeners.begin(), listeners.end(), stopping), listeners.end());
    });
}

// Acts at once, without Answer: it works while offline and logs no request.
void RealtimeDatabase::SetServerValue(const DatabasePath& path, Json value) {
    ValidateValue(value, 0);
    Write(path, std::move(value));
    NotifyListeners();
}

Json RealtimeDatabase::ServerValue(const DatabasePath& path) const {
    const Json* found = Find(root, path);
    return found ? *found : Json();
}

void RealtimeDatabase::ScriptNextFailure(DatabaseOperation operation, std::exception_ptr error) {
    // Answer reads a null error as success, so a null one is refused here.
    if (!error) throw Runtime::ArgumentNullException("error");
    failures[operation].push_back(std::move(error));
}

std::size_t RealtimeDatabase::RequestCount(DatabaseOperation operation) const {
    return static_cast<std::size_t>(std::count_if(requests.begin(), requests.end(),
                                                  [operation](const auto& r) { return r.Operation == operation; }));
}

std::size_t RealtimeDatabase::ListenerCount() const {
    return listeners.size();
}

void RealtimeDatabase::Write(const DatabasePath& path, Json value) {
    if (path.IsRoot()) {
        root = std::move(value);
    } else {
        Json* node = &root;
        const std::vector<std::string>& keys = path.Keys();
        // Walks to the parent of the last key and creates what is missing: for "a/b/c" it makes a
        // and b, and c is set below.
        for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
            // A value below a plain value replaces it, as in the cloud.
            if (!node->is_object()) *node = Json::object();
            node = &(*node)[keys[i]];
        }
        if (!node->is_object()) *node = Json::object();
        if (value.is_null()) {
            node->erase(keys.back());
        } else {
            (*node)[keys.back()] = std::move(value);
        }
    }
    // Starts at the root because a removal can empty several parents: erasing the only leaf "a/b"
    // also removes a.
    Prune(root);
}

void RealtimeDatabase::NotifyListeners() {
    // A listener may start or stop listeners while it is told.
    const std::vector<std::shared_ptr<Listener>> current = listeners;
    for (const std::shared_ptr<Listener>& listener : current) {
        if (!listener->active) continue;
        // Read anew for each listener, so a write made by an earlier callback is already included.
        Json value = ServerValue(listener->path);
        if (value == listener->last) continue;
        // Stored before the callback: if it writes, the nested round compares against this value
        // and does not tell it again.
        listener->last = value;
        try {
            listener->callback(DataSnapshot(listener->path.Key(), std::move(value)));
        } catch (...) {
            // An exception is logged here so that the remaining listeners are still told.
            if (Engine::Engine* engine = Engine::Engine::Current()) {
                engine->Log().Unhandled(std::current_exception());
            }
        }
    }
}

}  // namespace Platform::Sdk::Database

#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/reactive/Disposable.h"
#include "platform/sdk/database/DataSnapshot.h"
#include "platform/sdk/database/DatabasePath.h"
#include "platform/serialization/JsonText.h"
#include "platform/tasks/Task.h"

namespace Platform::Sdk::Database {

class RealtimeDatabase;

// A handle on one location of a realtime database: the location's path and
// the operations on it. Cheap to copy; the database must outlive it.
class DatabaseReference {
public:
    DatabaseReference(RealtimeDatabase& database, DatabasePath path) : database(&database), path(std::move(path)) {}

    // ArgumentException for a key the database does not allow (see
    // DatabasePath).
    DatabaseReference Child(std::string_view key) const { return {*database, path.Child(key)}; }
    DatabaseReference ChildPath(std::string_view relative) const { return {*database, path.ChildPath(relative)}; }
    DatabaseReference Parent() const { return {*database, path.Parent()}; }

    const DatabasePath& Path() const { return path; }
    std::string Key() const { return path.Key(); }

    Tasks::Task<DataSnapshot> GetValueAsync() const;
    // Replaces the value; null removes it.
    Tasks::Task<void> SetValueAsync(Serialization::Json value) const;
    // Replaces the value with one given as JSON text (FormatException in the
    // task when it is not JSON).
    Tasks::Task<void> SetRawJsonValueAsync(std::string json) const;
    // Replaces each named child (a key or a relative path) and leaves the
    // others; null removes a child.
    Tasks::Task<void> UpdateChildrenAsync(Serialization::Json::object_t values) const;
    Tasks::Task<void> RemoveValueAsync() const;

    // Tells `listener` the value now, then after every change of it.
    Reactive::DisposablePtr ListenForValueChanged(std::function<void(const DataSnapshot&)> listener) const;

private:
    RealtimeDatabase* database;
    DatabasePath path;
};

}  // namespace Platform::Sdk::Database

/*
 * Passes each operation on to the database with a copy of the stored path, so a reference holds no
 * value of its own and two references to one path work on the same data. The bodies stand here
 * because they need the full RealtimeDatabase type, which the header only declares.
 */
#include "platform/sdk/database/DatabaseReference.h"

#include "platform/sdk/database/RealtimeDatabase.h"

namespace Platform::Sdk::Database {

Tasks::Task<DataSnapshot> DatabaseReference::GetValueAsync() const {
    return database->GetValueAsync(path);
}

Tasks::Task<void> DatabaseReference::SetValueAsync(Serialization::Json value) const {
    return database->SetValueAsync(path, std::move(value));
}

Tasks::Task<void> DatabaseReference::SetRawJsonValueAsync(std::string json) const {
    return database->SetRawJsonValueAsync(path, std::move(json));
}

Tasks::Task<void> DatabaseReference::UpdateChildrenAsync(Serialization::Json::object_t values) const {
    return database->UpdateChildrenAsync(path, std::move(values));
}

Tasks::Task<void> DatabaseReference::RemoveValueAsync() const {
    return database->RemoveValueAsync(path);
}

Reactive::DisposablePtr DatabaseReference::ListenForValueChanged(
    std::function<void(const DataSnapshot&)> listener) const {
    return database->ListenForValueChanged(path, std::move(listener));
}

}  // namespace Platform::Sdk::Database

/*
 * Keeps the last JSON heard from one database location in `document` and serves typed live views
 * of its keys. The Get methods make or reuse a view through ViewOf; when the listener reports a
 * change, OnDocumentChanged swaps the document and Refresh pushes new values into the views
 * already made. Writes go to the database and leave `document` alone, so a view changes when the
 * listener reports the new value, not when the write is called.
 */
#include "integrations/database/RealtimeDatabaseDocument.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::Database {

using Platform::Tasks::Task;

namespace {

// Shared values are new objects at every change; equal contents are no
// change for the views' subscribers.
template <class T>
bool SameValue(const T& a, const T& b) {
    return a == b;
}
// More specialised than the template above, so it is chosen for shared dictionaries and
// collections. Two nulls are equal by the first test; a null and an empty dictionary are not.
template <class T>
bool SameValue(const std::shared_ptr<const T>& a, const std::shared_ptr<const T>& b) {
    if (a == b) return true;
    return a && b && *a == *b;
}

void WarnWrongKind(const std::string& key, const DocumentValue& value) {
    if (Platform::Engine::Engine* engine = Platform::Engine::Engine::Current()) {
        engine->Log().Warning("The cloud document's key \"" + key + "\" holds a value of another kind (" +
                              value.type_name() + "); the default is read instead");
    }
}

}  // namespace

RealtimeDatabaseDocument::RealtimeDatabaseDocument(Platform::Sdk::Database::DatabaseReference location)
    : location(std::move(location)) {
    // Uses the member because the parameter has been moved from. By now `document` and the view
    // maps are built, so a snapshot delivered during this call finds them ready.
    listening = this->location.ListenForValueChanged(
        [this](const Platform::Sdk::Database::DataSnapshot& snapshot) { OnDocumentChanged(snapshot.Value()); });
}

RealtimeDatabaseDocument::~RealtimeDatabaseDocument() {
    // The callback holds a bare `this`, so listening must end before the members are destroyed.
    Dispose();
}

void RealtimeDatabaseDocument::Dispose() {
    if (listening) listening->Dispose();
}

// A missing key, a stored null and a document that is not an object all give null, so callers need
// no separate tests.
DocumentValue RealtimeDatabaseDocument::ValueIn(const DocumentValue& document, const std::string& key) {
    if (!document.is_object()) return DocumentValue();
    const auto found = document.find(key);
    return found == document.end() ? DocumentValue() : *found;
}

DocumentValue RealtimeDatabaseDocument::StoredValue(const std::string& key) const {
    return ValueIn(document, key);
}

template <class T, class Read>
T RealtimeDatabaseDocument::ReadOrDefault(const std::string& key, Read read) const {
    const DocumentValue value = StoredValue(key);
    // Null is the ordinary empty case and gives the default in silence; a warning is kept for
    // values that `read` rejects.
    if (value.is_null()) return T{};
    if (std::optional<T> typed = read(value)) return std::move(*typed);
    WarnWrongKind(key, value);
    return T{};
}

template <class T, class Read>
Platform::Reactive::ReadOnlyReactivePropertyPtr<T> RealtimeDatabaseDocument::ViewOf(Views<T>& views,
                                                                                    const std::string& key, Read read) {
    const auto found = views.find(key);
    if (found != views.end()) return found->second;
    // The first value comes from the document already heard, so a late view need not wait for the
    // next change.
    auto view = std::make_shared<Platform::Reactive::ReactiveProperty<T>>(ReadOrDefault<T>(key, read));
    views.emplace(key, view);
    return view;
}

template <class T, class Read>
void RealtimeDatabaseDocument::Refresh(Views<T>& views, const DocumentValue& previous, Read read) {
    // A subscriber may ask for new views while it is told.
    const Views<T> current = views;
    // A view added during this loop is missing from the copy, but ViewOf has already read it from
    // the new document.
    for (const auto& [key, view] : current) {
        // Comparing the stored JSON first keeps an unchanged bad value from being warned about
        // again. Under an int view, 5 becoming the text "7" warns and sets 0; "7" becoming "8"
        // warns again, but 0 equals 0, so SetValue is not called.
        if (ValueIn(previous, key) == StoredValue(key)) continue;
        T value = ReadOrDefault<T>(key, read);
        if (!SameValue(view->CurrentValue(), value)) view->SetValue(std::move(value));
    }
}

void RealtimeDatabaseDocument::OnDocumentChanged(const DocumentValue& value) {
    // The swap comes first because StoredValue reads `document`. The maps are then refreshed in
    // turn, so a subscriber told of an int can still find the old text in an existing string view.
    const DocumentValue previous = std::exchange(document, value);
    Refresh(ints, previous, IntFromDocumentValue);
    Refresh(strings, previous, StringFromDocumentValue);
    Refresh(timestamps, previous, TimestampFromDocumentValue);
    Refresh(dictionaries, previous, DictionaryFromDocumentValue);
    Refresh(bools, previous, BoolFromDocumentValue);
    Refresh(collections, previous, CollectionFromDocumentValue);
}

Platform::Reactive::ReadOnlyReactivePropertyPtr<std::int32_t> RealtimeDatabaseDocument::GetInt(const std::string& key) {
    return ViewOf(ints, key, IntFromDocumentValue);
}

Platform::Reactive::ReadOnlyReactivePropertyPtr<std::string> RealtimeDatabaseDocument::GetString(
    const std::string& key) {
    return ViewOf(strings, key, StringFromDocumentValue);
}

Platform::Reactive::ReadOnlyReactivePropertyPtr<Platform::Runtime::DateTimeOffset>
RealtimeDatabaseDocument::GetTimestamp(const std::string& key) {
    return ViewOf(timestamps, key, TimestampFromDocumentValue);
}

Platform::Reactive::ReadOnlyReactivePropertyPtr<DocumentDictionaryPtr> RealtimeDatabaseDocument::GetDictionary(
    const std::string& key) {
    return ViewOf(dictionaries, key, DictionaryFromDocumentValue);
}

Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> RealtimeDatabaseDocument::GetBool(const std::string& key) {
    return ViewOf(bools, key, BoolFromDocumentValue);
}

Platform::Reactive::ReadOnlyReactivePropertyPtr<DocumentCollectionPtr> RealtimeDatabaseDocument::GetCollection(
    const std::string& key) {
    return ViewOf(collections, key, CollectionFromDocumentValue);
}

// A throw while the child is looked up or the write is started becomes a failed task, so callers
// meet every error of a write in one place.
Task<void> RealtimeDatabaseDocument::Write(const std::string& key, DocumentValue value) {
    try {
        return location.Child(key).SetValueAsync(std::move(value));
    } catch (...) {
        return Task<void>::FromException(std::current_exception());
    }
}

Task<void> RealtimeDatabaseDocument::UpdateBulk(DocumentDictionary values) {
    // The keys are checked before anything is sent, so one bad key fails the update with nothing
    // written.
    for (const auto& [key, value] : values) {
        if (!Platform::Sdk::Database::DatabasePath::IsValidKey(key)) {
            return Task<void>::FromException(std::make_exception_ptr(
                Platform::Runtime::ArgumentException("A key of the bulk update is not a valid document key")));
        }
    }
    return location.UpdateChildrenAsync(std::move(values));
}

Task<void> RealtimeDatabaseDocument::UpdateInt(const std::string& key, std::int32_t value) {
    return Write(key, ToDocumentValue(value));
}

Task<void> RealtimeDatabaseDocument::UpdateString(const std::string& key, std::string value) {
    return Write(key, ToDocumentValue(value));
}

Task<void> RealtimeDatabaseDocument::UpdateTimestamp(const std::string& key, Platform::Runtime::DateTimeOffset value) {
    return Write(key, ToDocumentValue(value));
}

Task<void> RealtimeDatabaseDocument::UpdateBool(const std::string& key, bool value) {
    return Write(key, ToDocumentValue(value));
}

Task<void> RealtimeDatabaseDocument::UpdateDictionary(const std::string& key, DocumentDictionaryPtr value) {
    return Write(key, ToDocumentValue(value));
}

Task<void> RealtimeDatabaseDocument::UpdateCollection(const std::string& key, DocumentCollection values) {
    return Write(key, DocumentValue(std::move(values)));
}

Task<void> RealtimeDatabaseDocument::AddToCollection(const std::string& key, DocumentValue value) {
    const DocumentValue stored = StoredValue(key);
    // A missing key starts a new collection, while a value of another kind fails the task rather
    // than being overwritten.
    if (!stored.is_null() && !stored.is_array()) {
        return Task<void>::FromException(std::make_exception_ptr(Platform::Runtime::InvalidOperationException(
            "The cloud document's key \"" + key + "\" holds no collection")));
    }
    DocumentCollection values = stored.is_array() ? stored.get<DocumentCollection>() : DocumentCollection();
    values.push_back(std::move(value));
    return Write(key, DocumentValue(std::move(values)));
}

Task<void> RealtimeDatabaseDocument::RemoveFromCollection(const std::string& key, DocumentValue value) {
    const DocumentValue stored = StoredValue(key);
    // No collection, or no equal element below, counts as done and sends no write. Otherwise the
    // shortened list replaces the stored one: taking 1 from [1, 2, 1] writes [2, 1].
    if (!stored.is_array()) return Platform::Tasks::CompletedTask();
    DocumentCollection values = stored.get<DocumentCollection>();
    const auto found = std::find(values.begin(), values.end(), value);
    if (found == values.end()) return Platform::Tasks::CompletedTask();
    values.erase(found);
    return Write(key, DocumentValue(std::move(values)));
}

Task<void> RealtimeDatabaseDocument::RemoveField(const std::string& key) {
    try {
        return location.Child(key).RemoveValueAsync();
    } catch (...) {
        return Task<void>::FromException(std::current_exception());
    }
}

}  // namespace Halvex::Database

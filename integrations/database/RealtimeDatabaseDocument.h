#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "integrations/database/IReactiveDatabaseDocument.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/runtime/IDisposable.h"
#include "platform/sdk/database/DatabaseReference.h"

namespace Halvex::Database {

// A cloud document kept at one location of the realtime database: its keys
// are the children of that location. The document listens to the location
// while it lives, so every view follows changes made by the server and by
// this client; views are made on first request and shared per key and type.
//
// The stored values are outside input. A key that holds a value of another
// kind reads as the type's default, with one warning on the engine's log per
// change of that value; a key that the database does not allow ("a.b",
// "$x", ...) fails the write's task with ArgumentException.
//
// AddToCollection and RemoveFromCollection write the whole collection as the
// document last heard it; they are not atomic against other writers.
class RealtimeDatabaseDocument final : public IReactiveDatabaseDocument, public virtual Platform::Runtime::IDisposable {
public:
    explicit RealtimeDatabaseDocument(Platform::Sdk::Database::DatabaseReference location);
    ~RealtimeDatabaseDocument() override;
    // Its listener refers to this object.
    RealtimeDatabaseDocument(const RealtimeDatabaseDocument&) = delete;
    RealtimeDatabaseDocument& operator=(const RealtimeDatabaseDocument&) = delete;

    Platform::Reactive::ReadOnlyReactivePropertyPtr<std::int32_t> GetInt(const std::string& key) override;
    Platform::Reactive::ReadOnlyReactivePropertyPtr<std::string> GetString(const std::string& key) override;
    Platform::Reactive::ReadOnlyReactivePropertyPtr<Platform::Runtime::DateTimeOffset> GetTimestamp(
        const std::string& key) override;
    Platform::Reactive::ReadOnlyReactivePropertyPtr<DocumentDictionaryPtr> GetDictionary(
        const std::string& key) override;
    Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> GetBool(const std::string& key) override;
    Platform::Reactive::ReadOnlyReactivePropertyPtr<DocumentCollectionPtr> GetCollection(
        const std::string& key) override;

    Platform::Tasks::Task<void> UpdateBulk(DocumentDictionary values) override;
    Platform::Tasks::Task<void> UpdateInt(const std::string& key, std::int32_t value) override;
    Platform::Tasks::Task<void> UpdateString(const std::string& key, std::string value) override;
    Platform::Tasks::Task<void> UpdateTimestamp(const std::string& key,
                                                Platform::Runtime::DateTimeOffset value) override;
    Platform::Tasks::Task<void> UpdateBool(const std::string& key, bool value) override;
    Platform::Tasks::Task<void> UpdateDictionary(const std::string& key, DocumentDictionaryPtr value) override;
    Platform::Tasks::Task<void> UpdateCollection(const std::string& key, DocumentCollection values) override;
    Platform::Tasks::Task<void> AddToCollection(const std::string& key, DocumentValue value) override;
    Platform::Tasks::Task<void> RemoveFromCollection(const std::string& key, DocumentValue value) override;
    Platform::Tasks::Task<void> RemoveField(const std::string& key) override;

    // Stops following the location; the views keep their last values.
    void Dispose() override;

    const Platform::Sdk::Database::DatabaseReference& Location() const { return location; }

private:
    template <class T>
    using Views = std::map<std::string, std::shared_ptr<Platform::Reactive::ReactiveProperty<T>>, std::less<>>;

    void OnDocumentChanged(const DocumentValue& value);
    static DocumentValue ValueIn(const DocumentValue& document, const std::string& key);
    DocumentValue StoredValue(const std::string& key) const;
    template <class T, class Read>
    Platform::Reactive::ReadOnlyReactivePropertyPtr<T> ViewOf(Views<T>& views, const std::string& key, Read read);
    template <class T, class Read>
    void Refresh(Views<T>& views, const DocumentValue& previous, Read read);
    template <class T, class Read>
    T ReadOrDefault(const std::string& key, Read read) const;
    Platform::Tasks::Task<void> Write(const std::string& key, DocumentValue value);

    Platform::Sdk::Database::DatabaseReference location;
    DocumentValue document;
    Views<std::int32_t> ints;
    Views<std::string> strings;
    Views<Platform::Runtime::DateTimeOffset> timestamps;
    Views<DocumentDictionaryPtr> dictionaries;
    Views<bool> bools;
    Views<DocumentCollectionPtr> collections;
    Platform::Reactive::DisposablePtr listening;
};

}  // namespace Halvex::Database

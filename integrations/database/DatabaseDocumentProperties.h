#pragma once

#include <cstdint>
#include <string>

#include "integrations/database/DatabaseDocumentProperty.h"
#include "platform/runtime/DateTimeOffset.h"

namespace Halvex::Database {

// The typed properties: each reads and writes its key through the document's
// member of its type.

class BoolDatabaseDocumentProperty final : public DatabaseDocumentProperty<bool> {
public:
    using DatabaseDocumentProperty::DatabaseDocumentProperty;
    Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> Get() override { return document->GetBool(key); }

protected:
    // Protected so that callers go through Update; a direct call would leave the remembered bulk
    // value out of date.
    Platform::Tasks::Task<void> UpdateInternal(bool value) override { return document->UpdateBool(key, value); }
};

// Until a value is given, the remembered one is 0, and a bulk update filled from it would write
// that 0.
class IntDatabaseDocumentProperty final : public DatabaseDocumentProperty<std::int32_t> {
public:
    using DatabaseDocumentProperty::DatabaseDocumentProperty;
    Platform::Reactive::ReadOnlyReactivePropertyPtr<std::int32_t> Get() override { return document->GetInt(key); }

protected:
    Platform::Tasks::Task<void> UpdateInternal(std::int32_t value) override { return document->UpdateInt(key, value); }
};

class StringDatabaseDocumentProperty final : public DatabaseDocumentProperty<std::string> {
public:
    using DatabaseDocumentProperty::DatabaseDocumentProperty;
    Platform::Reactive::ReadOnlyReactivePropertyPtr<std::string> Get() override { return document->GetString(key); }

protected:
    Platform::Tasks::Task<void> UpdateInternal(std::string value) override {
        // Moving is fine here, as Update has already kept its own copy.
        return document->UpdateString(key, std::move(value));
    }
};

// In a bulk update the time goes in as whole Unix milliseconds, while a single write hands the
// document the DateTimeOffset itself.
class TimestampDatabaseDocumentProperty final : public DatabaseDocumentProperty<Platform::Runtime::DateTimeOffset> {
public:
    using DatabaseDocumentProperty::DatabaseDocumentProperty;
    Platform::Reactive::ReadOnlyReactivePropertyPtr<Platform::Runtime::DateTimeOffset> Get() override {
        return document->GetTimestamp(key);
    }

protected:
    Platform::Tasks::Task<void> UpdateInternal(Platform::Runtime::DateTimeOffset value) override {
        return document->UpdateTimestamp(key, value);
    }
};

// The value is a shared pointer: remembering it copies no entries, and the default null goes into
// a bulk update as a null value.
class DictionaryDatabaseDocumentProperty final : public DatabaseDocumentProperty<DocumentDictionaryPtr> {
public:
    using DatabaseDocumentProperty::DatabaseDocumentProperty;
    Platform::Reactive::ReadOnlyReactivePropertyPtr<DocumentDictionaryPtr> Get() override {
        return document->GetDictionary(key);
    }

protected:
    Platform::Tasks::Task<void> UpdateInternal(DocumentDictionaryPtr value) override {
        return document->UpdateDictionary(key, std::move(value));
    }
};

}  // namespace Halvex::Database

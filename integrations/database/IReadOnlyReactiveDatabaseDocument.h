#pragma once

#include <cstdint>
#include <string>

#include "integrations/database/DocumentValues.h"
#include "platform/reactive/IReadOnlyReactiveProperty.h"
#include "platform/runtime/DateTimeOffset.h"
#include "platform/runtime/Object.h"

namespace Halvex::Database {

// A live, keyed record of the cloud database as its readers see it. Each
// view follows the value stored under its key, changed remotely or here; a
// key that holds nothing, or a value of another kind, reads as the type's
// default (0, "", false, the smallest timestamp, null).
class IReadOnlyReactiveDatabaseDocument : public virtual Platform::Runtime::Object {
public:
    virtual Platform::Reactive::ReadOnlyReactivePropertyPtr<std::int32_t> GetInt(const std::string& key) = 0;
    virtual Platform::Reactive::ReadOnlyReactivePropertyPtr<std::string> GetString(const std::string& key) = 0;
    virtual Platform::Reactive::ReadOnlyReactivePropertyPtr<Platform::Runtime::DateTimeOffset> GetTimestamp(
        const std::string& key) = 0;
    virtual Platform::Reactive::ReadOnlyReactivePropertyPtr<DocumentDictionaryPtr> GetDictionary(
        const std::string& key) = 0;
    virtual Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> GetBool(const std::string& key) = 0;
    virtual Platform::Reactive::ReadOnlyReactivePropertyPtr<DocumentCollectionPtr> GetCollection(
        const std::string& key) = 0;
};

}  // namespace Halvex::Database

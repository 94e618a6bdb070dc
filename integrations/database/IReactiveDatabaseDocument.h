#pragma once

#include <cstdint>
#include <string>

#include "integrations/database/DocumentValues.h"
#include "integrations/database/IReadOnlyReactiveDatabaseDocument.h"
#include "platform/runtime/DateTimeOffset.h"
#include "platform/tasks/Task.h"

namespace Halvex::Database {

// A cloud document that is also written. Every write's task completes when
// the write is done and fails with the database's error.
class IReactiveDatabaseDocument : public virtual IReadOnlyReactiveDatabaseDocument {
public:
    // Writes several keys at once; a null value removes its key.
    virtual Platform::Tasks::Task<void> UpdateBulk(DocumentDictionary values) = 0;
    virtual Platform::Tasks::Task<void> UpdateInt(const std::string& key, std::int32_t value) = 0;
    virtual Platform::Tasks::Task<void> UpdateString(const std::string& key, std::string value) = 0;
    virtual Platform::Tasks::Task<void> UpdateTimestamp(const std::string& key,
                                                        Platform::Runtime::DateTimeOffset value) = 0;
    virtual Platform::Tasks::Task<void> UpdateBool(const std::string& key, bool value) = 0;
    // A null dictionary removes the key.
    virtual Platform::Tasks::Task<void> UpdateDictionary(const std::string& key, DocumentDictionaryPtr value) = 0;
    virtual Platform::Tasks::Task<void> UpdateCollection(const std::string& key, DocumentCollection values) = 0;
    virtual Platform::Tasks::Task<void> AddToCollection(const std::string& key, DocumentValue value) = 0;
    // Removes the first equal element.
    virtual Platform::Tasks::Task<void> RemoveFromCollection(const std::string& key, DocumentValue value) = 0;
    virtual Platform::Tasks::Task<void> RemoveField(const std::string& key) = 0;
};

}  // namespace Halvex::Database

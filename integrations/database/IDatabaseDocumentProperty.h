#pragma once

#include "integrations/database/DocumentValues.h"
#include "platform/reactive/IReadOnlyReactiveProperty.h"
#include "platform/runtime/Object.h"
#include "platform/tasks/Task.h"

namespace Halvex::Database {

// One key of one cloud document, read as a live value of T.
template <class T>
class IReadOnlyDatabaseDocumentProperty : public virtual Platform::Runtime::Object {
public:
    virtual Platform::Reactive::ReadOnlyReactivePropertyPtr<T> Get() = 0;
};

// One key of one cloud document, read and written alone or as part of a
// bulk update of several keys. The bulk dictionary belongs to the caller,
// who fills it through AddToBulkUpdate and sends it with PerformBulkUpdate.
template <class T>
class IDatabaseDocumentProperty : public virtual IReadOnlyDatabaseDocumentProperty<T> {
public:
    virtual Platform::Tasks::Task<void> Update(T value) = 0;
    // Stages a value for a later AddToBulkUpdate; writes nothing.
    virtual void SetWithoutUpdate(T value) = 0;
    virtual void AddToBulkUpdate(DocumentDictionary& bulkUpdate) = 0;
    virtual void AddToBulkUpdate(T value, DocumentDictionary& bulkUpdate) = 0;
    virtual Platform::Tasks::Task<void> PerformBulkUpdate(const DocumentDictionary& bulkUpdate) = 0;
};

}  // namespace Halvex::Database

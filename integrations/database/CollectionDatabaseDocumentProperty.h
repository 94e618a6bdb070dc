#pragma once

#include <memory>
#include <span>
#include <string>

#include "integrations/database/DocumentValues.h"
#include "integrations/database/IReactiveDatabaseDocument.h"

namespace Halvex::Database {

// One key of a document that holds a collection: read it, add and remove
// single elements, or replace it whole.
class CollectionDatabaseDocumentProperty {
public:
    CollectionDatabaseDocumentProperty(std::string key, std::shared_ptr<IReactiveDatabaseDocument> document);

    Platform::Reactive::ReadOnlyReactivePropertyPtr<DocumentCollectionPtr> Get();
    Platform::Tasks::Task<void> Add(DocumentValue value);
    Platform::Tasks::Task<void> Remove(DocumentValue value);
    // Writes a copy of the values as the new collection.
    Platform::Tasks::Task<void> Update(std::span<const DocumentValue> values);
    // Adds the values as they are; ArgumentException when the dictionary
    // already holds the key.
    void AddToBulkUpdate(const DocumentCollection& values, DocumentDictionary& bulkUpdate);

    const std::string& Key() const { return key; }

private:
    std::string key;
    std::shared_ptr<IReactiveDatabaseDocument> document;
};

}  // namespace Halvex::Database

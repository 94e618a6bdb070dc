/*
 * Binds one key to a document and passes each read or write of that collection on to it, keeping
 * no values of its own. Only AddToBulkUpdate leaves the document alone: it fills the caller's
 * dictionary, which has to be sent separately.
 */
#include "integrations/database/CollectionDatabaseDocumentProperty.h"

#include <utility>

#include "platform/runtime/Exceptions.h"

namespace Halvex::Database {

CollectionDatabaseDocumentProperty::CollectionDatabaseDocumentProperty(
    std::string key, std::shared_ptr<IReactiveDatabaseDocument> document)
    : key(std::move(key)), document(std::move(document)) {
    if (!this->document) throw Platform::Runtime::ArgumentNullException("document");
}

Platform::Reactive::ReadOnlyReactivePropertyPtr<DocumentCollectionPtr> CollectionDatabaseDocumentProperty::Get() {
    return document->GetCollection(key);
}

Platform::Tasks::Task<void> CollectionDatabaseDocumentProperty::Add(DocumentValue value) {
    return document->AddToCollection(key, std::move(value));
}

Platform::Tasks::Task<void> CollectionDatabaseDocumentProperty::Remove(DocumentValue value) {
    return document->RemoveFromCollection(key, std::move(value));
}

Platform::Tasks::Task<void> CollectionDatabaseDocumentProperty::Update(std::span<const DocumentValue> values) {
    // A span does not own its elements, so the document gets a collection of its own and does not
    // depend on the caller's array.
    return document->UpdateCollection(key, DocumentCollection(values.begin(), values.end()));
}

void CollectionDatabaseDocumentProperty::AddToBulkUpdate(const DocumentCollection& values,
                                                         DocumentDictionary& bulkUpdate) {
    // The collection becomes one value under the key; an empty one is stored as an empty array,
    // not as null.
    AddBulkEntry(bulkUpdate, key, DocumentValue(values));
}

}  // namespace Halvex::Database

#pragma once

#include <memory>
#include <string>
#include <utility>

#include "integrations/database/DocumentValues.h"
#include "integrations/database/IDatabaseDocumentProperty.h"
#include "integrations/database/IReactiveDatabaseDocument.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::Database {

// The shared part of the typed document properties: the key, the document
// and the value last given to Update, SetWithoutUpdate or
// AddToBulkUpdate(value, ...) (T's default until then), which
// AddToBulkUpdate(bulkUpdate) adds. Tasks are the document's, passed through.
template <class T>
class DatabaseDocumentProperty : public IDatabaseDocumentProperty<T> {
public:
    DatabaseDocumentProperty(std::string key, std::shared_ptr<IReactiveDatabaseDocument> document)
        : key(std::move(key)), document(std::move(document)) {
        if (!this->document) throw Platform::Runtime::ArgumentNullException("document");
    }

    Platform::Tasks::Task<void> Update(T value) override {
        bulkUpdateValue = value;
        return UpdateInternal(std::move(value));
    }
    void SetWithoutUpdate(T value) override { bulkUpdateValue = std::move(value); }
    // ArgumentException when the dictionary already holds the key.
    void AddToBulkUpdate(DocumentDictionary& bulkUpdate) override {
        AddBulkEntry(bulkUpdate, key, ToDocumentValue(bulkUpdateValue));
    }
    void AddToBulkUpdate(T value, DocumentDictionary& bulkUpdate) override {
        bulkUpdateValue = value;
        AddBulkEntry(bulkUpdate, key, ToDocumentValue(value));
    }
    // Any property of the document may send the bulk for all of them.
    Platform::Tasks::Task<void> PerformBulkUpdate(const DocumentDictionary& bulkUpdate) override {
        return document->UpdateBulk(bulkUpdate);
    }

    const std::string& Key() const { return key; }

protected:
    virtual Platform::Tasks::Task<void> UpdateInternal(T value) = 0;

    std::string key;
    std::shared_ptr<IReactiveDatabaseDocument> document;
    T bulkUpdateValue{};
};

}  // namespace Halvex::Database

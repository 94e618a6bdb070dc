#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/DateTimeOffset.h"
#include "platform/serialization/JsonText.h"

namespace Halvex::Database {

// A value of a cloud document is JSON: the cloud database stores nothing
// else, and server data must be checked before it is trusted, which a JSON
// value lets the reader do member by member.
using DocumentValue = Platform::Serialization::Json;
// A dictionary from string to value (keys in text order).
using DocumentDictionary = DocumentValue::object_t;
using DocumentCollection = DocumentValue::array_t;
// A dictionary or collection as a document's views hold it: shared and
// never changed in place; null when the key holds none.
using DocumentDictionaryPtr = std::shared_ptr<const DocumentDictionary>;
using DocumentCollectionPtr = std::shared_ptr<const DocumentCollection>;

// Adds one entry of a bulk update; a key that is already there is an
// ArgumentException naming it, and the dictionary is left as it was.
void AddBulkEntry(DocumentDictionary& bulkUpdate, const std::string& key, DocumentValue value);

// The document form of each property type. A timestamp is stored as
// milliseconds since 1970-01-01 UTC (the cloud's own timestamp form); a null
// dictionary is null, which removes the key.
DocumentValue ToDocumentValue(bool value);
DocumentValue ToDocumentValue(std::int32_t value);
DocumentValue ToDocumentValue(const std::string& value);
DocumentValue ToDocumentValue(Platform::Runtime::DateTimeOffset value);
DocumentValue ToDocumentValue(const DocumentDictionaryPtr& value);
DocumentValue ToDocumentValue(const DocumentCollectionPtr& value);

// Reads a stored value as the type; none when it holds another kind (a
// text where a number belongs, a number out of range). A timestamp may be
// milliseconds or round-trip ISO 8601 text.
std::optional<bool> BoolFromDocumentValue(const DocumentValue& value);
std::optional<std::int32_t> IntFromDocumentValue(const DocumentValue& value);
std::optional<std::string> StringFromDocumentValue(const DocumentValue& value);
std::optional<Platform::Runtime::DateTimeOffset> TimestampFromDocumentValue(const DocumentValue& value);
std::optional<DocumentDictionaryPtr> DictionaryFromDocumentValue(const DocumentValue& value);
std::optional<DocumentCollectionPtr> CollectionFromDocumentValue(const DocumentValue& value);

}  // namespace Halvex::Database

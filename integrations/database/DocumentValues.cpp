/*
 * Converts between typed values and the JSON values a document holds. On the way out, a null
 * pointer becomes a null value. On the way back, each reader checks the stored type first and
 * returns nullopt when it does not fit, so a caller can tell a mismatch from a real false, 0 or
 * empty text.
 */
#include "integrations/database/DocumentValues.h"

#include <cmath>
#include <limits>

#include "platform/runtime/Exceptions.h"

namespace Halvex::Database {

void AddBulkEntry(DocumentDictionary& bulkUpdate, const std::string& key, DocumentValue value) {
    // An emplace on a key already present changes nothing, so the first value is still there when
    // the exception leaves.
    if (!bulkUpdate.emplace(key, std::move(value)).second) {
        throw Platform::Runtime::ArgumentException("An item with the same key has already been added. Key: " + key);
    }
}

DocumentValue ToDocumentValue(bool value) {
    return value;
}

DocumentValue ToDocumentValue(std::int32_t value) {
    return value;
}

DocumentValue ToDocumentValue(const std::string& value) {
    return value;
}

DocumentValue ToDocumentValue(Platform::Runtime::DateTimeOffset value) {
    // Keeps the instant only: the offset and anything finer than a millisecond are lost. One and a
    // half seconds after the Unix epoch becomes 1500.
    return value.ToUnixTimeMilliseconds();
}

DocumentValue ToDocumentValue(const DocumentDictionaryPtr& value) {
    // Copies the entries; a null pointer gives null, not an empty object.
    return value ? DocumentValue(*value) : DocumentValue();
}

DocumentValue ToDocumentValue(const DocumentCollectionPtr& value) {
    return value ? DocumentValue(*value) : DocumentValue();
}

std::optional<bool> BoolFromDocumentValue(const DocumentValue& value) {
    if (!value.is_boolean()) return std::nullopt;
    return value.get<bool>();
}

std::optional<std::int32_t> IntFromDocumentValue(const DocumentValue& value) {
    constexpr auto Min = std::numeric_limits<std::int32_t>::min();
    constexpr auto Max = std::numeric_limits<std::int32_t>::max();
    if (value.is_number_integer()) {
        // Unsigned values count as integers too but need their own branch, since a very large one
        // read as signed could turn negative and pass the range check. 3000000000 is above
        // 2147483647 and gives nullopt.
        if (value.is_number_unsigned()) {
            const auto number = value.get<std::uint64_t>();
            if (number > static_cast<std::uint64_t>(Max)) return std::nullopt;
            return static_cast<std::int32_t>(number);
        }
        const auto number = value.get<std::int64_t>();
        if (number < Min || number > Max) return std::nullopt;
        return static_cast<std::int32_t>(number);
    }
    if (value.is_number_float()) {
        // The cloud may hand a whole number back as a floating one.
        const double number = value.get<double>();
        // Accepts 3.0 as 3 but refuses 3.5 and 2147483648.0. The range must be checked before the
        // cast, which is undefined for a double that does not fit.
        if (!std::isfinite(number) || std::trunc(number) != number || number < Min || number > Max) {
            return std::nullopt;
        }
        return static_cast<std::int32_t>(number);
    }
    return std::nullopt;
}

std::optional<std::string> StringFromDocumentValue(const DocumentValue& value) {
    if (!value.is_string()) return std::nullopt;
    return value.get<std::string>();
}

std::optional<Platform::Runtime::DateTimeOffset> TimestampFromDocumentValue(const DocumentValue& value) {
    // Milliseconds outside the range of DateTimeOffset throw; the catch below turns that into
    // nullopt like any other misfit.
    try {
        if (value.is_number_integer() && !value.is_number_unsigned()) {
            return Platform::Runtime::DateTimeOffset::FromUnixTimeMilliseconds(value.get<std::int64_t>());
        }
        if (value.is_number_unsigned()) {
            const auto number = value.get<std::uint64_t>();
            if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
            return Platform::Runtime::DateTimeOffset::FromUnixTimeMilliseconds(static_cast<std::int64_t>(number));
        }
        if (value.is_number_float()) {
            const double number = value.get<double>();
            // The bound keeps the cast within 64 bits. Unlike the integer reader, this one drops a
            // fraction: 1500.7 is read as 1500.
            if (!std::isfinite(number) || std::fabs(number) > 9.0e15) return std::nullopt;
            return Platform::Runtime::DateTimeOffset::FromUnixTimeMilliseconds(static_cast<std::int64_t>(number));
        }
    } catch (const Platform::Runtime::ArgumentOutOfRangeException&) {
        return std::nullopt;
    }
    if (value.is_string()) return Platform::Runtime::DateTimeOffset::TryParse(value.get<std::string>());
    return std::nullopt;
}

std::optional<DocumentDictionaryPtr> DictionaryFromDocumentValue(const DocumentValue& value) {
    if (!value.is_object()) return std::nullopt;
    return std::make_shared<const DocumentDictionary>(value.get<DocumentDictionary>());
}

std::optional<DocumentCollectionPtr> CollectionFromDocumentValue(const DocumentValue& value) {
    // An empty array still gives a pointer, to an empty collection.
    if (!value.is_array()) return std::nullopt;
    return std::make_shared<const DocumentCollection>(value.get<DocumentCollection>());
}

}  // namespace Halvex::Database

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/text/TextCase.h"
#include "toolkit/parsing/CellConversion.h"
#include "toolkit/parsing/TableTypes.h"

namespace Halvex::Parsing {

// One record: column name -> cell. Lookups lower-case the requested name
// first, so a row made straight from the comma-separated reader matches only
// lower-case headers, while rows made by a Table (whose names are
// lower-cased) match whatever the letter case of the request.
class Row {
public:
    Row() = default;
    explicit Row(RawRow rawData) : rawData(std::move(rawData)) {}

    const RawRow& RawData() const { return rawData; }

    // The cell under the key, converted; a missing key is a KeyNotFoundException.
    template <class T>
    T Get(std::string_view key) const {
        return ConvertCell<T>(rawData.At(Platform::Text::ToLowerInvariant(key)));
    }
    // The same when the key exists, else the default of T (0, false, empty
    // text). A cell that does not convert still fails.
    template <class T>
    T TryGet(std::string_view key) const {
        const std::string* cell = rawData.Find(Platform::Text::ToLowerInvariant(key));
        return cell ? ConvertCell<T>(*cell) : T{};
    }

    // A repeated group stored in this row under the names key#1.field,
    // key#2.field, ...: one row of field -> cell per entry, numbered without
    // a gap from 1 (entries after a gap are not read).
    std::vector<Row> GetNestedRowCollection(std::string_view key) const;

    friend bool operator==(const Row&, const Row&) = default;

private:
    RawRow rawData;
};

}  // namespace Halvex::Parsing

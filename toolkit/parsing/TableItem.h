#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Exceptions.h"
#include "platform/text/TextCase.h"
#include "toolkit/parsing/CellConversion.h"
#include "toolkit/parsing/Row.h"
#include "toolkit/parsing/TableTypes.h"

namespace Halvex::Parsing {

class Table;

// An item that spans several rows of a table (Table::GetTableItems): its
// columns with their cells, and the sub-rows of its dotted columns. A column
// named prefix.field puts each non-empty cell of row i into sub-row i of the
// prefix (as field -> cell); the prefix's list reaches to its last row with a
// non-empty cell, and rows between without cells give empty sub-rows.
// Lookups lower-case the requested name first.
class TableItem {
public:
    static constexpr std::string_view ItemDelimiter = ".";

    explicit TableItem(ColumnData data);

    const ColumnData& RawData() const { return data; }
    // A table over the item's columns.
    Table ToTable() const;

    bool ContainsKey(std::string_view key) const { return data.Contains(Platform::Text::ToLowerInvariant(key)); }

    // The column's first cell, converted. A missing column is a
    // KeyNotFoundException, a column without cells an ArgumentOutOfRangeException.
    template <class T>
    T Get(std::string_view key) const {
        const Cells& cells = *data.At(Platform::Text::ToLowerInvariant(key));
        if (cells.empty()) throw Platform::Runtime::ArgumentOutOfRangeException("The column has no cells");
        return ConvertCell<T>(cells.front());
    }
    // The column's non-empty cells, in order, converted.
    template <class T>
    std::vector<T> GetCollection(std::string_view key) const {
        return Collect<T>(*data.At(Platform::Text::ToLowerInvariant(key)));
    }
    // The same when the column exists, else empty.
    template <class T>
    std::vector<T> TryGetCollection(std::string_view key) const {
        const SharedCells* cells = data.Find(Platform::Text::ToLowerInvariant(key));
        return cells ? Collect<T>(**cells) : std::vector<T>{};
    }

    // Sub-row 0 of the prefix. A missing prefix is a KeyNotFoundException, an
    // empty list an ArgumentOutOfRangeException.
    Row GetSubRow(std::string_view key) const;
    // A copy of the prefix's sub-rows.
    std::vector<Row> GetSubRowCollection(std::string_view key) const;

private:
    template <class T>
    static std::vector<T> Collect(const Cells& cells) {
        std::vector<T> values;
        for (const std::string& cell : cells) {
            if (!cell.empty()) values.push_back(ConvertCell<T>(cell));
        }
        return values;
    }

    ColumnData data;
    OrderedDictionary<std::vector<Row>> subRowsByKey;
};

}  // namespace Halvex::Parsing

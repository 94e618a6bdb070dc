#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/runtime/Exceptions.h"
#include "platform/text/TextCase.h"
#include "toolkit/parsing/CellConversion.h"
#include "toolkit/parsing/Column.h"
#include "toolkit/parsing/Row.h"
#include "toolkit/parsing/TableItem.h"
#include "toolkit/parsing/TableTypes.h"

// Table parsing:
// - `Halvex::Parsing`: tables keep column and row order in an
//   `OrderedDictionary` (insertion order, `ArgumentException` on a duplicate,
//   `KeyNotFoundException` on a miss). `Table` holds `shared_ptr<const
//   vector<string>>` cell lists so they are shared, not copied; the row and item
//   caches return references valid for the table's life. Cells convert through
//   one rule (`ConvertCell<T>`); a type that text cannot convert to is refused
//   at compile time instead of with a run-time cast error.
//   `TextResourceCSVParser` holds the resource's text (`"textResource"`).

namespace Halvex::Parsing {

// A column table (column name -> cells) read column by column, row by row
// under a key column, or as items spanning several rows. Column names are
// lower-cased when the table is made (two that differ only in letter case
// are an ArgumentException) and every lookup lower-cases the request. Cell
// lists are shared with the data given, not copied.
//
// GetRowsByKey and GetTableItems build their result once per key column and
// keep it for the table's life; the references they return live as long as
// the table. Every failure is thrown to the caller (missing column:
// KeyNotFoundException; duplicate key cell or item name: ArgumentException;
// a cell that does not convert: FormatException).
class Table {
public:
    explicit Table(const ColumnData& columns);
    // Takes plain cell lists (tests, importers that build columns).
    explicit Table(const OrderedDictionary<Cells>& columns);

    const ColumnData& Data() const { return data; }

    // Row i maps every column that has a cell at i to that cell, and is keyed
    // by the key column's cell i as it stands (not lower-cased).
    const OrderedDictionary<Row>& GetRowsByKey(std::string_view rowKey) const;
    // A new item starts at every non-empty cell of the key column; rows above
    // the first one belong to the first item. Every item has every column.
    const OrderedDictionary<TableItem>& GetTableItems(std::string_view key) const;
    TableItem AsTableItem() const { return TableItem(data); }

    // Whether a column read leaves out its empty cells or converts them too.
    enum class IgnoreEmpty : bool { No, Yes };

    // The column's cells (without empty ones with IgnoreEmpty::Yes),
    // converted, under the lower-cased key.
    template <class T>
    Pellicrest::Parsing::Column<T> GetColumn(std::string_view key, IgnoreEmpty ignoreEmpty) const {
        std::string lower = Platform::Text::ToLowerInvariant(key);
        const Cells& cells = *data.At(lower);
        return Pellicrest::Parsing::Column<T>(std::move(lower), Convert<T>(cells, ignoreEmpty));
    }
    // The same when the column exists, else an empty column of that key.
    template <class T>
    Pellicrest::Parsing::Column<T> TryGetColumn(std::string_view key, IgnoreEmpty ignoreEmpty) const {
        std::string lower = Platform::Text::ToLowerInvariant(key);
        const SharedCells* cells = data.Find(lower);
        return Pellicrest::Parsing::Column<T>(std::move(lower),
                                              cells ? Convert<T>(**cells, ignoreEmpty) : std::vector<T>{});
    }
    // The column's first cell, converted (an empty one too); a column without
    // cells is an ArgumentOutOfRangeException.
    template <class T>
    T GetFirst(std::string_view key) const {
        const Cells& cells = *data.At(Platform::Text::ToLowerInvariant(key));
        if (cells.empty()) throw Platform::Runtime::ArgumentOutOfRangeException("The column has no cells");
        return ConvertCell<T>(cells.front());
    }

private:
    template <class T>
    static std::vector<T> Convert(const Cells& cells, IgnoreEmpty ignoreEmpty) {
        std::vector<T> values;
        values.reserve(cells.size());
        for (const std::string& cell : cells) {
            if (ignoreEmpty == IgnoreEmpty::Yes && cell.empty()) continue;
            values.push_back(ConvertCell<T>(cell));
        }
        return values;
    }

    ColumnData data;
    mutable std::unordered_map<std::string, std::shared_ptr<const OrderedDictionary<Row>>> rowsByKey;
    mutable std::unordered_map<std::string, std::shared_ptr<const OrderedDictionary<TableItem>>> itemsByKey;
};

}  // namespace Halvex::Parsing

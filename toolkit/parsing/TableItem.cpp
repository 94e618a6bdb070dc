/*
 * Splits an item's dotted columns into sub-rows once, at construction, so later lookups only read.
 * Cells gather in raw rows first, because the columns of one prefix fill the same rows in turn.
 * Each is wrapped as a Row after the last column.
 */
#include "toolkit/parsing/TableItem.h"

#include "toolkit/parsing/Table.h"
#include "toolkit/parsing/TextReplace.h"

namespace Halvex::Parsing {

TableItem::TableItem(ColumnData columns) : data(std::move(columns)) {
    OrderedDictionary<std::vector<RawRow>> subRows;
    for (const auto& [name, cells] : data) {
        std::size_t dot = name.find(ItemDelimiter);
        if (dot == std::string::npos) continue;
        const std::string prefix = name.substr(0, dot);
        const std::string field = ReplaceAll(name, prefix + std::string(ItemDelimiter), "");
        // Added before any cell is looked at, so a prefix whose cells are all empty still gets an
        // entry, with an empty list.
        std::vector<RawRow>& rows = subRows.GetOrAdd(prefix);
        for (std::size_t i = 0; i < cells->size(); ++i) {
            const std::string& cell = (*cells)[i];
            if (cell.empty()) continue;
            if (rows.size() <= i) rows.resize(i + 1);
            // Two columns can give one field: a.x and a.a.x both become x under a, and the later
            // non-empty cell wins.
            if (std::string* existing = rows[i].Find(field)) {
                *existing = cell;
            } else {
                rows[i].Add(field, cell);
            }
        }
    }
    for (auto& [prefix, rows] : subRows) {
        std::vector<Row> wrapped;
        wrapped.reserve(rows.size());
        for (const RawRow& row : rows) wrapped.emplace_back(row);
        subRowsByKey.Add(prefix, std::move(wrapped));
    }
}

Table TableItem::ToTable() const {
    return Table(data);
}

Row TableItem::GetSubRow(std::string_view key) const {
    const std::vector<Row>& rows = subRowsByKey.At(Platform::Text::ToLowerInvariant(key));
    if (rows.empty()) throw Platform::Runtime::ArgumentOutOfRangeException("The item has no sub-rows for this key");
    return rows.front();
}

std::vector<Row> TableItem::GetSubRowCollection(std::string_view key) const {
    return subRowsByKey.At(Platform::Text::ToLowerInvariant(key));
}

}  // namespace Halvex::Parsing

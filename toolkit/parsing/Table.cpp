/*
 * Holds columns under lower-cased names and derives rows and multi-row items from them on demand.
 * Both getters look in their cache first, otherwise build the result from data and store it only
 * when complete, so a build that throws leaves no cache entry.
 */
#include "toolkit/parsing/Table.h"

#include <optional>

namespace Halvex::Parsing {

Table::Table(const ColumnData& columns) {
    for (const auto& [name, cells] : columns) data.Add(Platform::Text::ToLowerInvariant(name), cells);
}

Table::Table(const OrderedDictionary<Cells>& columns) {
    for (const auto& [name, cells] : columns)
        data.Add(Platform::Text::ToLowerInvariant(name), std::make_shared<const Cells>(cells));
}

const OrderedDictionary<Row>& Table::GetRowsByKey(std::string_view rowKey) const {
    std::string key = Platform::Text::ToLowerInvariant(rowKey);
    if (auto cached = rowsByKey.find(key); cached != rowsByKey.end()) return *cached->second;

    const Cells& keyCells = *data.At(key);
    auto rows = std::make_shared<OrderedDictionary<Row>>();
    for (std::size_t i = 0; i < keyCells.size(); ++i) {
        RawRow row;
        for (const auto& [name, cells] : data) {
            // Columns may differ in length; a short one is simply absent from the later rows.
            if (i < cells->size()) row.Add(name, (*cells)[i]);
        }
        rows->Add(keyCells[i], Row(std::move(row)));
    }
    return *rowsByKey.emplace(std::move(key), std::move(rows)).first->second;
}

const OrderedDictionary<TableItem>& Table::GetTableItems(std::string_view itemKey) const {
    std::string key = Platform::Text::ToLowerInvariant(itemKey);
    if (auto cached = itemsByKey.find(key); cached != itemsByKey.end()) return *cached->second;

    const Cells& keyCells = *data.At(key);
    auto items = std::make_shared<OrderedDictionary<TableItem>>();
    std::optional<std::string> itemName;
    OrderedDictionary<Cells> itemCells;
    auto close = [&] {
        ColumnData columns;
        // Moves the cells out, so itemCells must be reset before the next item collects into it.
        for (auto& [name, cells] : itemCells) columns.Add(name, std::make_shared<const Cells>(std::move(cells)));
        items->Add(*itemName, TableItem(std::move(columns)));
    };
    for (std::size_t i = 0; i < keyCells.size(); ++i) {
        if (!keyCells[i].empty()) {
            // No name yet means the rows gathered so far belong to the item starting here. Key
            // cells empty, a, empty, b give a rows 0 to 2 and b row 3.
            if (itemName) {
                close();
                itemCells = {};
            }
            itemName = keyCells[i];
        }
        for (const auto& [name, cells] : data) {
            // Runs even when the column is too short for this row, so the item still gets the
            // column.
            Cells& target = itemCells.GetOrAdd(name);
            if (i < cells->size()) target.push_back((*cells)[i]);
        }
    }
    // The last item has no later name to close it; without any name nothing is stored.
    if (itemName) close();
    return *itemsByKey.emplace(std::move(key), std::move(items)).first->second;
}

}  // namespace Halvex::Parsing

/*
 * Gathers the numbered columns of one row into rows of their own, first picking the names under
 * the prefix, then collecting them entry by entry.
 */
#include "toolkit/parsing/Row.h"

#include "toolkit/parsing/TextReplace.h"

namespace Halvex::Parsing {

std::vector<Row> Row::GetNestedRowCollection(std::string_view key) const {
    const std::string prefix = Platform::Text::ToLowerInvariant(key) + "#";
    std::vector<std::string> names;
    for (const auto& [name, cell] : rawData) {
        if (name.starts_with(prefix)) names.push_back(ReplaceAll(name, prefix, ""));
    }

    std::vector<Row> rows;
    for (int entry = 1;; ++entry) {
        // The dot keeps entry 1 from also taking 10.id. For key "Reward", reward#2.id is listed as
        // 2.id and becomes field id of the second row.
        const std::string marker = std::to_string(entry) + ".";
        RawRow fields;
        bool any = false;
        for (const std::string& name : names) {
            if (!name.starts_with(marker)) continue;
            any = true;
            fields.Add(ReplaceAll(name, marker, ""), rawData.At(prefix + name));
        }
        if (!any) return rows;
        rows.emplace_back(std::move(fields));
    }
}

}  // namespace Halvex::Parsing

/*
 * Cuts the text into lines and each line into cells, then pairs cells with header names by
 * position. The pieces are views into the caller's text and become strings only when a row is
 * filled, so the input must stay alive during the call.
 */
#include "toolkit/parsing/CSVParser.h"

#include <string>

#include "platform/runtime/Exceptions.h"

namespace Halvex::Parsing {

namespace {

// Every piece between separators, empty ones kept.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (;;) {
        std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            // The rest after the last separator counts even when empty: "a,,b," gives a, empty, b,
            // empty.
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

}  // namespace

std::vector<RawRow> CSVParser::GetRows(std::string_view csvInput) {
    std::vector<std::string_view> lines = Split(csvInput, '\n');
    // Split returns at least one piece, so front() is valid even for empty text and size() - 1
    // below cannot wrap.
    std::vector<std::string_view> header = Split(lines.front(), ',');
    std::vector<RawRow> rows;
    rows.reserve(lines.size() - 1);
    for (std::size_t line = 1; line < lines.size(); ++line) {
        std::vector<std::string_view> cells = Split(lines[line], ',');
        RawRow row;
        for (std::size_t column = 0; column < header.size(); ++column) {
            if (column >= cells.size())
                throw Platform::Runtime::IndexOutOfRangeException(
                    "Index was outside the bounds of the array: line " + std::to_string(line + 1) + " has " +
                    std::to_string(cells.size()) + " cells for " + std::to_string(header.size()) + " columns.");
            row.Add(std::string(header[column]), std::string(cells[column]));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace Halvex::Parsing

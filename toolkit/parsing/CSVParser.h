#pragma once

#include <string_view>
#include <vector>

#include "toolkit/parsing/TableTypes.h"

namespace Halvex::Parsing {

// Comma-separated text to raw rows. The text is split on line feeds only
// (a carriage return stays at the end of its line's last cell); the first
// line names the columns; every further line, empty ones included, is one
// row of header name -> cell. There is no quoting, escaping, trimming or
// comment syntax. Cells beyond the header's count are ignored.
//
// Errors: a line with fewer cells than the header fails the whole parse
// (IndexOutOfRangeException), so a text ending in a line feed fails when the
// header has more than one column; a header naming a column twice fails at
// its first data line (ArgumentException). A text without a line feed gives
// no rows.
class CSVParser {
public:
    CSVParser() = delete;

    static std::vector<RawRow> GetRows(std::string_view csvInput);
};

}  // namespace Halvex::Parsing

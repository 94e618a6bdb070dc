#pragma once

#include <memory>
#include <string>
#include <vector>

#include "toolkit/parsing/OrderedDictionary.h"

namespace Halvex::Parsing {

// One line of comma-separated text: header name -> cell, in header order.
using RawRow = OrderedDictionary<std::string>;
// The cells of one column, top to bottom.
using Cells = std::vector<std::string>;
// Tables share their cell lists rather than copy them.
using SharedCells = std::shared_ptr<const Cells>;
// A column table: column name -> its cells, in column order.
using ColumnData = OrderedDictionary<SharedCells>;

}  // namespace Halvex::Parsing

#pragma once

#include <string>
#include <vector>

#include "toolkit/parsing/TableTypes.h"

namespace Platform::Assets {
class FieldReader;
}

namespace Halvex::Parsing {

// A comma-separated text resource set in the editor, read as raw rows.
// Data files write its text: {"textResource": "id,amount\ngem,5"}.
class TextResourceCSVParser {
public:
    std::string textResource;

    std::vector<RawRow> GetRows() const;

    void Read(Platform::Assets::FieldReader& reader);
};

}  // namespace Halvex::Parsing

/*
 * Parses the text anew on each GetRows call and keeps no rows, so the result follows whatever
 * textResource holds then.
 */
#include "toolkit/parsing/TextResourceCSVParser.h"

#include "platform/assets/FieldReader.h"
#include "toolkit/parsing/CSVParser.h"

namespace Halvex::Parsing {

std::vector<RawRow> TextResourceCSVParser::GetRows() const {
    return CSVParser::GetRows(textResource);
}

void TextResourceCSVParser::Read(Platform::Assets::FieldReader& reader) {
    reader.ReadRequired("textResource", textResource);
}

}  // namespace Halvex::Parsing

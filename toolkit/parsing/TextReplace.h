#pragma once

#include <string>
#include <string_view>

namespace Halvex::Parsing {

// `text` with every occurrence of `what` replaced, left to right without
// overlaps. An empty `what` leaves the text as it is.
inline std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with) {
    if (what.empty()) return std::string(text);
    std::string result;
    result.reserve(text.size());
    std::size_t start = 0;
    for (std::size_t at = text.find(what); at != std::string_view::npos; at = text.find(what, start)) {
        result.append(text.substr(start, at - start));
        result.append(with);
        start = at + what.size();
    }
    result.append(text.substr(start));
    return result;
}

}  // namespace Halvex::Parsing

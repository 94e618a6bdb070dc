/*
 * Converts time stamps to and from JSON text. Reading checks for a written offset before it
 * parses, so both a missing offset and an unparsable text end in the same error.
 */
#include "game/save_records/json/DateTimeOffsetJson.h"

#include <string>

#include "platform/serialization/JsonText.h"

namespace Halvex::Cragwight::Saving::SaveJson {

namespace {

// Whether the text ends in an offset ("Z", "+hh:mm" or "-hh:mm").
bool HasOffset(std::string_view text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    if (text.ends_with('Z')) return true;
    if (text.size() < 6) return false;
    const std::string_view tail = text.substr(text.size() - 6);
    // "+02:00" passes with its sign at 0 and colon at 3. The colon matters: the bare date
    // "2024-05-10" ends in "-05-10", which also starts with a minus.
    return (tail[0] == '+' || tail[0] == '-') && tail[3] == ':';
}

}  // namespace

Json WriteDateTimeOffset(Platform::Runtime::DateTimeOffset value) {
    return value.ToString();
}

Platform::Runtime::DateTimeOffset ReadDateTimeOffset(const Json& value, std::string_view path) {
    const std::string text = ReadString(value, path);
    if (HasOffset(text)) {
        if (const auto parsed = Platform::Runtime::DateTimeOffset::TryParse(text)) return *parsed;
    }
    ThrowAt(path, "expected a date and time with its offset, got \"" + text + "\"");
}

}  // namespace Halvex::Cragwight::Saving::SaveJson

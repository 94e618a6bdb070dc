#pragma once

#include <string_view>

#include "game/save_records/json/SaveJsonValues.h"
#include "platform/runtime/DateTimeOffset.h"

namespace Halvex::Cragwight::Saving::SaveJson {

// A time stamp as its round-trip text, "2024-05-10T09:30:00.0000000+02:00":
// the instant and the offset it was read in, to the tick. A JSON number
// could not carry the ticks exactly.
Json WriteDateTimeOffset(Platform::Runtime::DateTimeOffset value);
// The round-trip text (also "Z", fewer fraction digits); anything else,
// text without an offset included (it would be read in the device's zone),
// is a FormatException naming the path.
Platform::Runtime::DateTimeOffset ReadDateTimeOffset(const Json& value, std::string_view path);

}  // namespace Halvex::Cragwight::Saving::SaveJson

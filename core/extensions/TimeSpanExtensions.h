#pragma once

#include <string>

#include "platform/runtime/TimeSpan.h"

namespace Halvex::Extensions::TimeSpanExtensions {

// A short duration text of the two largest units: "2d 5h", "3h 4m", "5m 6s"
// or "7s". Components are truncated, never rounded up, and shown without a
// sign, so a negative span below a minute reads as its seconds ("5s").
std::string Format(Platform::Runtime::TimeSpan timeSpan);

}  // namespace Halvex::Extensions::TimeSpanExtensions

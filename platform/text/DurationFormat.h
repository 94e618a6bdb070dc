#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/TimeSpan.h"

namespace Platform::Text {

// Duration texts, invariant culture.
//
// Standard formats (one letter): "c" (also "t", "T", and the empty format)
// is the constant form [-][d.]hh:mm:ss[.fffffff]; "g" is [-][d:]h:mm:ss[.FFFFFFF];
// "G" is [-]d:hh:mm:ss.fffffff.
//
// Custom formats (two characters or more, or "%x" for a single specifier):
//   d..dddddddd  whole days, at least that many digits
//   h, hh        hours 0-23;  m, mm  minutes 0-59;  s, ss  seconds 0-59
//   f..fffffff   fraction of the second, truncated to that many digits
//   F..FFFFFFF   the same without trailing zeros (nothing when zero)
//   \x           the character x as it stands; '...' and "..." literal text
// Every other character, an unescaped space included, is a format error.
// Components are truncated, never rounded, and taken from the magnitude: a
// custom format writes no sign.
// A format it cannot read throws FormatException.
std::string FormatTimeSpan(Platform::Runtime::TimeSpan span, std::string_view format);
void AppendTimeSpan(std::string& out, Platform::Runtime::TimeSpan span, std::string_view format);

}  // namespace Platform::Text

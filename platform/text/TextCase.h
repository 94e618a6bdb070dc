#pragma once

#include <string>
#include <string_view>

namespace Platform::Text {

// Lower-casing of UTF-8 text with the invariant culture's simple one-to-one
// mappings, for: ASCII, Latin-1 (U+00C0-U+00DE), Latin Extended-A
// (U+0100-U+017F), Greek (U+0386-U+03AB) and Cyrillic (U+0400-U+042F).
// Other characters, and bytes that are not valid UTF-8, are copied as they
// stand. The current culture of this program is the invariant one, so this
// is also the current culture's lower case.
std::string ToLowerInvariant(std::string_view text);
void AppendLowerInvariant(std::string& out, std::string_view text);

// The lower case of one code point under the same mappings.
char32_t ToLowerInvariant(char32_t codePoint);

}  // namespace Platform::Text

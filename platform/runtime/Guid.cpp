/*
 * Makes, prints and parses 16-byte identifiers. The generator overload draws the bytes one by one
 * and hands them to FromRandomBytes, which stamps the fixed bits before the value is built.
 * GuidSource uses its own seeded generator if it has one and the machine's entropy otherwise.
 * ToString and TryParse share the hyphen positions, so the text one writes the other reads back.
 */
#include "platform/runtime/Guid.h"

#include "platform/runtime/Exceptions.h"
#include "platform/runtime/IRandom.h"

namespace Platform::Runtime {

namespace {

constexpr char HexDigits[] = "0123456789abcdef";
// Where the hyphens stand in the text form.
constexpr bool IsHyphenAt(std::size_t position) {
    return position == 8 || position == 13 || position == 18 || position == 23;
}

// Takes both letter cases, although ToString writes lower case; -1 marks any other character.
int HexValue(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    return -1;
}

}  // namespace

Guid Guid::NewGuid() {
    std::random_device entropy;
    return NewGuid(entropy);
}

Guid Guid::NewGuid(IRandom& random) {
    std::array<std::uint8_t, 16> bytes{};
    for (std::uint8_t& value : bytes) value = static_cast<std::uint8_t>(random.Range(0, 256));
    return FromRandomBytes(bytes);
}

// The seed is mixed so that a source and a Random of the same seed give
// different streams.
GuidSource::GuidSource(std::uint64_t seed) : seeded(Random(seed ^ 0x9E3779B97F4A7C15ull)) {}

Guid GuidSource::NewGuid() {
    return seeded ? Guid::NewGuid(*seeded) : Guid::NewGuid();
}

Guid Guid::FromRandomBytes(std::array<std::uint8_t, 16> bytes) {
    // Only the high half of the byte is replaced: 0xAB becomes 0x4B. In byte 8 below just the top
    // two bits are fixed, so 0xFF becomes 0xBF.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return Guid(bytes);
}

std::string Guid::ToString() const {
    std::string text;
    text.reserve(TextLength);
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        // Goes by the length written so far, hyphens included: after four bytes it is 8 and a
        // hyphen is due.
        if (IsHyphenAt(text.size())) text.push_back('-');
        text.push_back(HexDigits[bytes[index] >> 4]);
        text.push_back(HexDigits[bytes[index] & 0x0F]);
    }
    return text;
}

std::optional<Guid> Guid::TryParse(std::string_view text) {
    if (text.size() != TextLength) return std::nullopt;
    std::array<std::uint8_t, 16> parsed{};
    // Counts hex digits without the hyphens, so digit / 2 is the byte being filled.
    std::size_t digit = 0;
    for (std::size_t position = 0; position < text.size(); ++position) {
        if (IsHyphenAt(position)) {
            if (text[position] != '-') return std::nullopt;
            continue;
        }
        int value = HexValue(text[position]);
        if (value < 0) return std::nullopt;
        std::uint8_t& target = parsed[digit / 2];
        // The first digit of a pair sets the high half and the second joins it: "3f" gives 0x30,
        // then 0x3F.
        target = static_cast<std::uint8_t>(digit % 2 == 0 ? value << 4 : target | value);
        ++digit;
    }
    return Guid(parsed);
}

Guid Guid::Parse(std::string_view text) {
    if (auto parsed = TryParse(text)) return *parsed;
    throw FormatException("Guid should contain 32 digits with 4 dashes (xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx): '" +
                          std::string(text) + "'");
}

}  // namespace Platform::Runtime

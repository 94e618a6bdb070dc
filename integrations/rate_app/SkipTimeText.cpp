/*
 * Reads a stored moment back from text. The round-trip form is tried first; only when that fails
 * is the text split at whitespace into date, time, optional AM/PM and offset, and each part is
 * read on its own. A part that does not fit ends the whole parse with none, so no half-read moment
 * is returned.
 */
#include "integrations/rate_app/SkipTimeText.h"

#include <array>
#include <cctype>
#include <charconv>
#include <vector>

#include "platform/runtime/Exceptions.h"

namespace Halvex::RateApp {

namespace {

// The views point into the given text and are valid only as long as it is. A run of whitespace
// counts as one separator and yields no empty part.
std::vector<std::string_view> SplitOnSpaces(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start < text.size()) {
        while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
        std::size_t end = start;
        while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
        if (end > start) parts.push_back(text.substr(start, end - start));
        start = end;
    }
    return parts;
}

// Exactly `count` numbers of 1 to `maxDigits[i]` digits between separators.
template <std::size_t Count>
bool ReadNumbers(std::string_view text, char separator, const std::array<int, Count>& maxDigits,
                 std::array<int, Count>& numbers) {
    // The start of the next number. For "1/15/2023" the numbers start at 0, 2 and 5 and the last
    // ends at 9, the text's size; trailing characters make the final comparison fail.
    std::size_t at = 0;
    for (std::size_t i = 0; i < Count; ++i) {
        if (i > 0) {
            if (at >= text.size() || text[at] != separator) return false;
            ++at;
        }
        std::size_t end = at;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
        const std::size_t digits = end - at;
        if (digits == 0 || digits > static_cast<std::size_t>(maxDigits[i])) return false;
        // The result needs no check: the span holds only digits, and the callers allow at most
        // four of them, so the value fits an int.
        std::from_chars(text.data() + at, text.data() + end, numbers[i]);
        at = end;
    }
    return at == text.size();
}

struct Date {
    int year, month, day;
};

std::optional<Date> ReadDate(std::string_view text) {
    // Shared by the three attempts. A failed one may leave some numbers behind, but a successful
    // one overwrites all three.
    std::array<int, 3> n{};
    if (ReadNumbers<3>(text, '/', {2, 2, 4}, n)) {
        // Month first, as the program's culture writes it; a first number
        // that cannot be a month can only be a day.
        if (n[0] > 12 && n[1] <= 12) return Date{n[2], n[1], n[0]};
        return Date{n[2], n[0], n[1]};
    }
    if (ReadNumbers<3>(text, '.', {2, 2, 4}, n)) return Date{n[2], n[1], n[0]};
    if (ReadNumbers<3>(text, '-', {4, 2, 2}, n)) return Date{n[0], n[1], n[2]};
    return std::nullopt;
}

std::optional<int> ReadOffsetMinutes(std::string_view text) {
    if (text.size() < 2 || (text[0] != '+' && text[0] != '-')) return std::nullopt;
    std::array<int, 2> n{};
    if (!ReadNumbers<2>(text.substr(1), ':', {2, 2}, n) || n[1] > 59) return std::nullopt;
    // The sign applies to the total, not to the hours alone: "-05:30" gives 5 * 60 + 30 = 330 and
    // returns -330.
    const int minutes = n[0] * 60 + n[1];
    return text[0] == '-' ? -minutes : minutes;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

std::optional<Platform::Runtime::DateTimeOffset> ParseCultureForm(std::string_view text) {
    const std::vector<std::string_view> parts = SplitOnSpaces(text);
    if (parts.size() != 3 && parts.size() != 4) return std::nullopt;
    const std::optional<Date> date = ReadDate(parts[0]);
    std::array<int, 3> time{};
    if (!date || !ReadNumbers<3>(parts[1], ':', {2, 2, 2}, time)) return std::nullopt;
    if (parts.size() == 4) {
        const bool pm = EqualsIgnoringCase(parts[2], "PM");
        if (!pm && !EqualsIgnoringCase(parts[2], "AM")) return std::nullopt;
        if (time[0] < 1 || time[0] > 12) return std::nullopt;
        // 12 % 12 is 0, so 12 AM becomes hour 0 and 12 PM hour 12, while 2 PM becomes 14.
        time[0] = time[0] % 12 + (pm ? 12 : 0);
    }
    const std::optional<int> offset = ReadOffsetMinutes(parts.back());
    if (!offset) return std::nullopt;
    // The readers above check the shape, not whether the day exists in its month. An
    // ArgumentException from the constructor becomes none.
    try {
        return Platform::Runtime::DateTimeOffset(date->year, date->month, date->day, time[0], time[1], time[2],
                                                 Platform::Runtime::TimeSpan::FromMinutes(*offset));
    } catch (const Platform::Runtime::ArgumentException&) {
        return std::nullopt;
    }
}

}  // namespace

std::optional<Platform::Runtime::DateTimeOffset> SkipTimeText::Parse(std::string_view text) {
    if (auto stored = Platform::Runtime::DateTimeOffset::TryParse(text)) return stored;
    return ParseCultureForm(text);
}

}  // namespace Halvex::RateApp

/*
 * Converts between clock readings and instants, keeping an instant as UTC ticks plus a
 * whole-minute offset. A clock reading becomes UTC by subtracting the offset, and adding it gives
 * the reading back. The constructors check the offset and the instant, while FromUtcTicks, which
 * the Unix-time, current-time and offset-changing functions go through, also checks the resulting
 * clock reading. TryParse tests the ranges of the text itself before it uses a constructor, and
 * Parse turns its empty result into an exception.
 */
#include "platform/runtime/DateTimeOffset.h"

#include <cstdio>
#include <cstdlib>

#include "platform/runtime/Exceptions.h"
#include "platform/runtime/FloorDiv.h"
#include "platform/runtime/TimeZone.h"

namespace Platform::Runtime {

namespace {

// The remainder test comes first because the division drops a part minute: 90 seconds would pass
// as 1 minute. The limits keep the result within 840 either way, so it fits the int16_t field.
int CheckedOffsetMinutes(TimeSpan offset) {
    if (offset.Ticks() % TimeSpan::TicksPerMinute != 0) {
        throw ArgumentException("The offset " + offset.ToString() + " is not a whole number of minutes.");
    }
    int64_t minutes = offset.Ticks() / TimeSpan::TicksPerMinute;
    if (minutes < -DateTimeOffset::MaxOffsetMinutes || minutes > DateTimeOffset::MaxOffsetMinutes) {
        throw ArgumentOutOfRangeException("The offset " + offset.ToString() + " lies beyond +-14:00.");
    }
    return static_cast<int>(minutes);
}

void CheckTicks(int64_t ticks, const char* what) {
    if (ticks < DateTime::MinTicks || ticks > DateTime::MaxTicks) {
        throw ArgumentOutOfRangeException(std::string("The ") + what +
                                          " lies outside the range of a date-time (years 1 to 9999).");
    }
}

// A forward reader over the round-trip text.
class Cursor {
public:
    explicit Cursor(std::string_view text) : text(text) {}

    bool AtEnd() const { return position == text.size(); }
    // Moves on only after a match, so callers can try one character after another at the same
    // place.
    bool Take(char expected) {
        if (AtEnd() || text[position] != expected) return false;
        ++position;
        return true;
    }
    bool Peek(char expected) const { return !AtEnd() && text[position] == expected; }
    // Exactly `count` decimal digits.
    bool Digits(int count, int& value) {
        value = 0;
        for (int i = 0; i < count; ++i) {
            if (AtEnd() || text[position] < '0' || text[position] > '9') return false;
            value = value * 10 + (text[position++] - '0');
        }
        return true;
    }
    // One to `maximum` digits, scaled as a fraction of 10^maximum.
    bool Fraction(int maximum, int64_t& value) {
        value = 0;
        int count = 0;
        while (!AtEnd() && text[position] >= '0' && text[position] <= '9') {
            if (++count > maximum) return false;
            value = value * 10 + (text[position++] - '0');
        }
        if (count == 0) return false;
        // Pads on the right to full scale: "5" with a maximum of 7 becomes 5000000, half a second
        // in ticks.
        for (; count < maximum; ++count) value *= 10;
        return true;
    }

private:
    std::string_view text;
    size_t position = 0;
};

std::string_view Trim(std::string_view text) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

DateTimeOffset::DateTimeOffset(DateTime clockReading, TimeSpan offset) {
    int minutes = CheckedOffsetMinutes(offset);
    if (clockReading.Kind() == DateTimeKind::Utc && minutes != 0) {
        throw ArgumentException("A UTC reading cannot carry the offset " + offset.ToString() + ".");
    }
    // 12:00 at +02:00 is 10:00 UTC. The clock reading is already in range, but the instant may not
    // be: 0001-01-01 00:00 at +01:00 falls an hour before year 1 and throws.
    int64_t utc = clockReading.Ticks() - offset.Ticks();
    CheckTicks(utc, "instant");
    utcTicks = utc;
    offsetMinutes = static_cast<int16_t>(minutes);
}

DateTimeOffset::DateTimeOffset(DateTime dateTime)
    : DateTimeOffset(dateTime, dateTime.Kind() == DateTimeKind::Utc ? TimeSpan() : TimeZone::OffsetOfLocal(dateTime)) {}

DateTimeOffset::DateTimeOffset(int year, int month, int day, int hour, int minute, int second, TimeSpan offset)
    : DateTimeOffset(DateTime(year, month, day, hour, minute, second), offset) {}

DateTimeOffset::DateTimeOffset(int year, int month, int day, int hour, int minute, int second, int millisecond,
                               TimeSpan offset)
    : DateTimeOffset(DateTime(year, month, day, hour, minute, second, millisecond), offset) {}

DateTimeOffset DateTimeOffset::FromUtcTicks(int64_t utcTicks, int offsetMinutes) {
    CheckTicks(utcTicks, "instant");
    // Tested before the narrowing to int16_t, which could otherwise turn a large value into a
    // plausible one.
    if (offsetMinutes < -MaxOffsetMinutes || offsetMinutes > MaxOffsetMinutes) {
        throw ArgumentOutOfRangeException("The offset of " + std::to_string(offsetMinutes) +
                                          " minutes lies beyond +-14:00.");
    }
    DateTimeOffset result;
    result.utcTicks = utcTicks;
    result.offsetMinutes = static_cast<int16_t>(offsetMinutes);
    // An instant in range can still have a reading out of range, such as MaxTicks read at +01:00.
    CheckTicks(result.Ticks(), "clock reading");
    return result;
}

DateTimeOffset DateTimeOffset::FromUnixTimeSeconds(int64_t seconds) {
    // The limits are taken in seconds, before the multiplication, so that no input can overflow
    // int64_t. They come to -62135596800 and 253402300799.
    constexpr int64_t minimum = -DateTime::UnixEpochTicks / TimeSpan::TicksPerSecond;
    constexpr int64_t maximum = (DateTime::MaxTicks - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond;
    if (seconds < minimum || seconds > maximum) {
        throw ArgumentOutOfRangeException("The Unix time " + std::to_string(seconds) +
                                          " s lies outside years 1 to 9999.");
    }
    return FromUtcTicks(DateTime::UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, 0);
}

DateTimeOffset DateTimeOffset::FromUnixTimeMilliseconds(int64_t milliseconds) {
    constexpr int64_t minimum = -DateTime::UnixEpochTicks / TimeSpan::TicksPerMillisecond;
    constexpr int64_t maximum = (DateTime::MaxTicks - DateTime::UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
    if (milliseconds < minimum || milliseconds > maximum) {
        throw ArgumentOutOfRangeException("The Unix time " + std::to_string(milliseconds) +
                                          " ms lies outside years 1 to 9999.");
    }
    return FromUtcTicks(DateTime::UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond, 0);
}

DateTimeOffset DateTimeOffset::UtcNow() {
    return FromUtcTicks(DateTime::UtcNow().Ticks(), 0);
}

DateTimeOffset DateTimeOffset::Now() {
    return UtcNow().ToLocalTime();
}

DateTime DateTimeOffset::LocalDateTime() const {
    return TimeZone::ToLocal(UtcDateTime());
}

DateTimeOffset DateTimeOffset::ToOffset(TimeSpan offset) const {
    return FromUtcTicks(utcTicks, CheckedOffsetMinutes(offset));
}

DateTimeOffset DateTimeOffset::ToLocalTime() const {
    // The offset is looked up by instant and not by clock reading, because a reading in a repeated
    // hour stands for two instants.
    return FromUtcTicks(utcTicks, CheckedOffsetMinutes(TimeZone::OffsetAtUtc(utcTicks)));
}

int64_t DateTimeOffset::ToUnixTimeSeconds() const {
    // Rounds down before 1970 too: one tick before the epoch gives -1, where plain division would
    // give 0.
    return FloorDiv(utcTicks - DateTime::UnixEpochTicks, TimeSpan::TicksPerSecond);
}

int64_t DateTimeOffset::ToUnixTimeMilliseconds() const {
    return FloorDiv(utcTicks - DateTime::UnixEpochTicks, TimeSpan::TicksPerMillisecond);
}

DateTimeOffset DateTimeOffset::AddTicks(int64_t amount) const {
    // The shift is made on the clock reading and the constructor takes the same offset off again,
    // so both the reading and the instant are range-checked. The device zone is not asked, so the
    // offset stays even across a clock change.
    return DateTimeOffset(ClockDateTime().AddTicks(amount), Offset());
}

std::string DateTimeOffset::ToString() const {
    std::string text = ClockDateTime().ToString();
    // The sign is printed apart from the hours, because -30 minutes has zero whole hours and must
    // still read "-00:30".
    int magnitude = std::abs(static_cast<int>(offsetMinutes));
    char offsetText[8];
    std::snprintf(offsetText, sizeof offsetText, "%c%02d:%02d", offsetMinutes < 0 ? '-' : '+', magnitude / 60,
                  magnitude % 60);
    return text + offsetText;
}

std::optional<DateTimeOffset> DateTimeOffset::TryParse(std::string_view text) {
    Cursor cursor(Trim(text));
    int year, month, day, hour, minute, second;
    if (!cursor.Digits(4, year) || !cursor.Take('-') || !cursor.Digits(2, month) || !cursor.Take('-') ||
        !cursor.Digits(2, day) || !cursor.Take('T') || !cursor.Digits(2, hour) || !cursor.Take(':') ||
        !cursor.Digits(2, minute) || !cursor.Take(':') || !cursor.Digits(2, second)) {
        return std::nullopt;
    }
    int64_t fraction = 0;
    if (cursor.Take('.') && !cursor.Fraction(7, fraction)) return std::nullopt;
    // Must come before DaysFromCivil, which needs a valid date. Digits yields no negative numbers,
    // so upper limits suffice; hour 24 and second 60 are refused.
    if (!Calendar::IsValidDate(year, month, day) || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    int64_t clockTicks = Calendar::DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay +
                         hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
                         second * TimeSpan::TicksPerSecond + fraction;
    DateTime clock(clockTicks);

    // Empty means the text named no offset, which differs from a zero offset: it selects the
    // device zone below.
    std::optional<int> offsetMinutes;
    if (cursor.Take('Z')) {
        offsetMinutes = 0;
    } else if (cursor.Peek('+') || cursor.Peek('-')) {
        bool negative = cursor.Take('-');
        if (!negative) cursor.Take('+');
        int offsetHours, offsetRest;
        if (!cursor.Digits(2, offsetHours) || !cursor.Take(':') || !cursor.Digits(2, offsetRest) || offsetRest > 59) {
            return std::nullopt;
        }
        // The sign covers hours and minutes together: "-05:30" gives -(300 + 30) = -330. The limit
        // is then tested on the total, so "+14:30", 870 minutes, fails.
        offsetMinutes = (negative ? -1 : 1) * (offsetHours * 60 + offsetRest);
        if (*offsetMinutes < -MaxOffsetMinutes || *offsetMinutes > MaxOffsetMinutes) return std::nullopt;
    }
    if (!cursor.AtEnd()) return std::nullopt;

    TimeSpan offset =
        offsetMinutes ? TimeSpan(*offsetMinutes * TimeSpan::TicksPerMinute) : TimeZone::OffsetOfLocal(clock);
    // Checked here so that the constructor does not throw for text such as
    // "0001-01-01T00:00:00+01:00"; the result is empty instead.
    int64_t utc = clockTicks - offset.Ticks();
    if (utc < DateTime::MinTicks || utc > DateTime::MaxTicks) return std::nullopt;
    return DateTimeOffset(clock, offset);
}

DateTimeOffset DateTimeOffset::Parse(std::string_view text) {
    if (auto result = TryParse(text)) return *result;
    throw FormatException("The text \"" + std::string(text) + "\" is not a date-time with offset.");
}

}  // namespace Platform::Runtime

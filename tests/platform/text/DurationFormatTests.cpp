/*
 * Pins how a time span turns into text, through custom patterns built from unit letters and
 * literals and through the one-letter standard formats. Custom patterns print components of the
 * span's magnitude, cut off rather than rounded, and lose the sign; the standard formats keep it.
 * A pattern that can't be read raises FormatException and leaves the output string as it was.
 */
#include "platform/text/DurationFormat.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/runtime/Exceptions.h"
#include "platform/runtime/TimeSpan.h"

namespace {

using namespace Platform::Text;
using Platform::Runtime::FormatException;
using Platform::Runtime::TimeSpan;

constexpr const char* DaysHours = "d\\d\\ h\\h";
constexpr const char* HoursMinutes = "h\\h\\ m\\m";
constexpr const char* MinutesSeconds = "m\\m\\ s\\s";
constexpr const char* Seconds = "s\\s";

struct Case {
    TimeSpan span;
    const char* format;
    const char* expected;
};

TEST(DurationFormat, TwoUnitPatternsTruncateAndDropTheSign) {
    // Each letter prints one component, not a total, so minus two minutes shown as seconds is 0s.
    // The minimum int64 tick count has no positive int64 counterpart, so its magnitude can't come
    // from plain negation.
    const Case cases[] = {
        {TimeSpan(1, 0, 0, 0), DaysHours, "1d 0h"},
        {TimeSpan(1, 23, 59, 0), DaysHours, "1d 23h"},
        {TimeSpan(36, 2, 0, 0), DaysHours, "36d 2h"},
        {TimeSpan(2, 5, 30, 0), DaysHours, "2d 5h"},
        {TimeSpan(23, 59, 59), HoursMinutes, "23h 59m"},
        {TimeSpan(1, 0, 0), HoursMinutes, "1h 0m"},
        {TimeSpan(3, 4, 59), HoursMinutes, "3h 4m"},
        {TimeSpan(0, 59, 59), MinutesSeconds, "59m 59s"},
        {TimeSpan::FromSeconds(59 * 60 + 59.9), MinutesSeconds, "59m 59s"},
        {TimeSpan::FromSeconds(60), MinutesSeconds, "1m 0s"},
        {TimeSpan::FromSeconds(5 * 60 + 6.9), MinutesSeconds, "5m 6s"},
        {TimeSpan::FromSeconds(59.9), Seconds, "59s"},
        {TimeSpan::FromSeconds(7), Seconds, "7s"},
        {TimeSpan::FromSeconds(0.5), Seconds, "0s"},
        {TimeSpan::Zero(), Seconds, "0s"},
        {TimeSpan::FromSeconds(-90), Seconds, "30s"},  // the seconds component of 1m 30s
        {TimeSpan::FromSeconds(-5), Seconds, "5s"},
        {TimeSpan::FromMinutes(-2), Seconds, "0s"},
        {TimeSpan(std::numeric_limits<int64_t>::min()), DaysHours, "10675199d 2h"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatTimeSpan(c.span, c.format), c.expected) << c.span.ToString();
}

TEST(DurationFormat, OtherCustomSpecifiers) {
    // Ticks are a ten-millionth of a second, so 1'234'500 of them add 0.12345 s, or 1234500 as
    // seven fraction digits.
    const TimeSpan span = TimeSpan(1, 2, 3, 4) + TimeSpan(1'234'500);  // 1.02:03:04.1234500
    // Lower-case f keeps trailing zeros and upper-case F drops them. The escaped point is a plain
    // literal, so it stays even when F prints nothing, as in "2.".
    const Case cases[] = {
        {span, "hh\\:mm\\:ss", "02:03:04"},
        {span, "dd\\.hh", "01.02"},
        {span, "ss\\.fff", "04.123"},
        {span, "s\\.fffffff", "4.1234500"},
        {span, "s\\.FFFFFFF", "4.12345"},
        {TimeSpan(0, 0, 2), "s\\.FFF", "2."},
        {span, "'in 'm' min'", "in 3 min"},
        {span, "\"d=\"d", "d=1"},
        {span, "%d", "1"},
        {span, "dddd", "0001"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatTimeSpan(c.span, c.format), c.expected) << c.format;
}

TEST(DurationFormat, StandardFormats) {
    const TimeSpan span = TimeSpan(1, 2, 3, 4, 500);
    EXPECT_EQ(FormatTimeSpan(span, ""), "1.02:03:04.5000000");
    EXPECT_EQ(FormatTimeSpan(span, "c"), "1.02:03:04.5000000");
    // The short form drops trailing zeros of the fraction and doesn't pad the hours; "G" pads them
    // and keeps all seven digits.
    EXPECT_EQ(FormatTimeSpan(span, "g"), "1:2:03:04.5");
    EXPECT_EQ(FormatTimeSpan(span, "G"), "1:02:03:04.5000000");
    EXPECT_EQ(FormatTimeSpan(-TimeSpan(0, 1, 5), "g"), "-0:01:05");
    EXPECT_EQ(FormatTimeSpan(-TimeSpan(0, 1, 5), "c"), "-00:01:05");
}

TEST(DurationFormat, UnreadableFormatsThrowAndWriteNothing) {
    // A text of one letter is looked up as a standard format, so "d" alone fails where "%d" above
    // prints the days. Unescaped spaces and colons fail too.
    for (const char* format :
         {"h h", "hhh", "mmm", "ddddddddd", "ffffffff", "d\\", "'abc", "x", "d", "%", "%%", "hh:mm", "h\\h m"}) {
        EXPECT_THROW(FormatTimeSpan(TimeSpan(0, 1, 5), format), FormatException) << format;
    }
    std::string out = "keep";
    // The part before q is readable, so this would show text appended before the whole pattern was
    // checked.
    EXPECT_THROW(AppendTimeSpan(out, TimeSpan(0, 1, 5), "m\\m q"), FormatException);
    EXPECT_EQ(out, "keep");
}

}  // namespace

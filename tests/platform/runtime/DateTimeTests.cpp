/*
 * Checks calendar readings, spans, readings with an offset and the device's time zone against
 * fixed values. The calendar tests turn fields into ticks of 100 nanoseconds counted from
 * 0001-01-01 and back. The offset tests then pair such a reading with its distance from UTC and
 * compare by instant, by clock and as text. The last group needs a device zone, so it runs on the
 * shared zone fixture and sets the process-wide TZ rule before it asks for an offset. A result of
 * that group depends on the last SetZone call made before it.
 */
#include <gtest/gtest.h>

#include "tests/platform/runtime/ZoneFixture.h"

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "platform/runtime/DateTime.h"
#include "platform/runtime/DateTimeOffset.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/TimeZone.h"

namespace {

using namespace Platform::Runtime;

// A negative count gives a negative span, which the offset tests use for zones west of UTC.
constexpr TimeSpan Hours(int hours) {
    return TimeSpan(hours, 0, 0);
}
constexpr TimeSpan Minutes(int minutes) {
    return TimeSpan(0, minutes, 0);
}

using LocalZone = Platform::Runtime::Testing::ZoneFixture;

// --- DateTime -------------------------------------------------------------

TEST(DateTime, CalendarRoundTripsEveryDayOfItsRange) {
    // The counter runs through the three loops without being reset, so it is the expected day
    // number at each step: 0 for 0001-01-01, 31 for 0001-02-01.
    int64_t days = 0;
    for (int year = 1; year <= 9999; ++year) {
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= DateTime::DaysInMonth(year, month); ++day, ++days) {
                // ASSERT stops at the first wrong day. With EXPECT, one slip in a leap rule would
                // repeat for millions of later days.
                ASSERT_EQ(Calendar::DaysFromCivil(year, month, day), days) << year << "-" << month << "-" << day;
                auto back = Calendar::CivilFromDays(days);
                // Packs the date into one number so that a single comparison covers three fields:
                // 2024-02-29 becomes 20240229. Month and day stay below 100, so two different
                // dates cannot give the same number.
                ASSERT_EQ(back.year * 10000 + back.month * 100 + back.day, year * 10000 + month * 100 + day);
            }
        }
    }
    // The loops leave the count at 3,652,059 days. The last valid tick is one less than that many
    // whole days, because tick 0 is itself a valid reading.
    EXPECT_EQ(days * TimeSpan::TicksPerDay - 1, DateTime::MaxTicks);
}

TEST(DateTime, KnownReadingsAndTheirParts) {
    struct Case {
        int year, month, day, hour, minute, second, millisecond;
        int64_t ticks;
        DayOfWeek weekday;
        int dayOfYear;
    };
    // The rows sit on edges: the first reading, the Unix epoch, a leap day in a century year (31 +
    // 29 makes day 60) and the last day of a leap year (366). A millisecond is 10,000 ticks, so
    // the last millisecond of the range starts 9,999 ticks before MaxTicks.
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 0, 0, DayOfWeek::Monday, 1},
        {1970, 1, 1, 0, 0, 0, 0, DateTime::UnixEpochTicks, DayOfWeek::Thursday, 1},
        {2000, 2, 29, 13, 14, 15, 16, 630'874'268'550'160'000, DayOfWeek::Tuesday, 60},
        {2023, 1, 1, 12, 0, 0, 0, 638'081'712'000'000'000, DayOfWeek::Sunday, 1},
        {2024, 12, 31, 23, 59, 59, 999, 638'712'863'999'990'000, DayOfWeek::Tuesday, 366},
        {9999, 12, 31, 23, 59, 59, 999, DateTime::MaxTicks - 9'999, DayOfWeek::Friday, 365},
    };
    for (const auto& c : cases) {
        DateTime reading(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond);
        // Names the reading in each failure below, since the checks themselves show bare numbers.
        SCOPED_TRACE(reading.ToString());
        EXPECT_EQ(reading.Ticks(), c.ticks);
        EXPECT_EQ(reading.Year(), c.year);
        EXPECT_EQ(reading.Month(), c.month);
        EXPECT_EQ(reading.Day(), c.day);
        EXPECT_EQ(reading.Hour(), c.hour);
        EXPECT_EQ(reading.Minute(), c.minute);
        EXPECT_EQ(reading.Second(), c.second);
        EXPECT_EQ(reading.Millisecond(), c.millisecond);
        EXPECT_EQ(reading.DayOfWeek(), c.weekday);
        EXPECT_EQ(reading.DayOfYear(), c.dayOfYear);
        // Date must drop the time of day completely, so it has to equal the same day built without
        // one.
        EXPECT_EQ(reading.Date(), DateTime(c.year, c.month, c.day));
    }
}

TEST(DateTime, RejectsReadingsOutsideTheCalendar) {
    EXPECT_THROW(DateTime(2023, 2, 29), ArgumentOutOfRangeException);
    // 1900 divides by 100 but not by 400, so it has no 29 February, while 2000 divides by 400 and
    // has one.
    EXPECT_THROW(DateTime(1900, 2, 29), ArgumentOutOfRangeException);
    EXPECT_NO_THROW(DateTime(2000, 2, 29));
    EXPECT_THROW(DateTime(0, 12, 31), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(10000, 1, 1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2023, 13, 1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2023, 1, 1, 24, 0, 0), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(-1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MinValue().AddTicks(-1), ArgumentOutOfRangeException);
    // The sum would pass the end of int64_t, so the range check cannot rely on the result of a
    // plain addition. A wrapped sum would be undefined behaviour. With INT64_MIN the sum fits but
    // lies below tick 0.
    EXPECT_THROW(DateTime(2023, 1, 1).AddTicks(INT64_MAX), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2023, 1, 1).AddTicks(INT64_MIN), ArgumentOutOfRangeException);
}

TEST(DateTime, ArithmeticAndMonthsClampTheDay) {
    DateTime start(2024, 1, 31, 10, 0, 0);
    // 31 January plus one month has no matching day, so the day falls back to the last of the
    // target month. The time of day is kept.
    EXPECT_EQ(start.AddMonths(1), DateTime(2024, 2, 29, 10, 0, 0));
    // Thirteen months cross a year end as well: February 2025 has 28 days, so the clamp must use
    // the target year's length and not the starting year's.
    EXPECT_EQ(start.AddMonths(13), DateTime(2025, 2, 28, 10, 0, 0));
    EXPECT_EQ(start.AddMonths(-2), DateTime(2023, 11, 30, 10, 0, 0));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    // A day and a half is 36 hours, which takes 31 January 10:00 to 1 February 22:00.
    EXPECT_EQ(start.AddDays(1.5), DateTime(2024, 2, 1, 22, 0, 0));
    EXPECT_EQ(start.AddSeconds(-0.0004), start);  // rounded to the millisecond
    // The leap day lies between the two dates, so the gap is two days and not one.
    EXPECT_EQ(DateTime(2024, 3, 1) - DateTime(2024, 2, 28), TimeSpan(2, 0, 0, 0));
    // The fraction is written with seven digits, one per tick place, so 10 milliseconds read as
    // .0100000. The Utc kind adds the Z.
    EXPECT_EQ(DateTime(2023, 5, 6, 7, 8, 9, 10, DateTimeKind::Utc).ToString(), "2023-05-06T07:08:09.0100000Z");
}

TEST(DateTime, SpansFromUnusableFloatsThrowInsteadOfWrapping) {
    // NaN is not too large or too small, so it has its own exception type, apart from the overflow
    // cases below.
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), ArgumentException);
    EXPECT_THROW(TimeSpan::FromSeconds(HUGE_VAL), OverflowException);
    // 1e12 days are about 8.6e23 ticks, far beyond the 9.2e18 that an int64_t can hold.
    EXPECT_THROW(TimeSpan::FromDays(-1e12), OverflowException);
    EXPECT_THROW(DateTime(2023, 1, 1).AddDays(1e300), OverflowException);
    // Ten million days are 8.64e18 ticks, which still fit. A span may therefore be longer than the
    // whole DateTime range of about 3.65 million days.
    EXPECT_EQ(TimeSpan::FromDays(10'000'000).Days(), 10'000'000);
}

// --- DateTimeOffset -------------------------------------------------------

TEST(DateTimeOffset, ComparesAndSubtractsByInstant) {
    // The constructor takes the clock reading, not the UTC one: 12:00 at +02:00 is the instant
    // 10:00 UTC.
    DateTimeOffset noonAtPlusTwo(2023, 1, 1, 12, 0, 0, Hours(2));
    DateTimeOffset tenUtc(2023, 1, 1, 10, 0, 0, TimeSpan());
    EXPECT_EQ(noonAtPlusTwo, tenUtc);
    // Equality looks at the instant alone, while EqualsExact needs the same offset too. ToOffset
    // keeps the instant and moves the clock, so the next line matches exactly.
    EXPECT_FALSE(noonAtPlusTwo.EqualsExact(tenUtc));
    EXPECT_TRUE(noonAtPlusTwo.EqualsExact(tenUtc.ToOffset(Hours(2))));
    EXPECT_EQ(noonAtPlusTwo.Ticks() - noonAtPlusTwo.UtcTicks(), Hours(2).Ticks());

    DateTimeOffset elevenAtMinusFive(2023, 1, 1, 11, 0, 0, Hours(-5));  // 16:00 UTC
    // By the clock 11:00 comes before 12:00, but by instant 16:00 UTC comes after 10:00 UTC.
    // Comparing the clock ticks would reverse the order.
    EXPECT_LT(noonAtPlusTwo, elevenAtMinusFive);
    EXPECT_EQ(elevenAtMinusFive - noonAtPlusTwo, Hours(6));
    // 10:00 UTC less two hours is 08:00 UTC. The result keeps the +02:00 offset, and equality
    // ignores that.
    EXPECT_EQ(noonAtPlusTwo - Hours(2), DateTimeOffset(2023, 1, 1, 8, 0, 0, TimeSpan()));
    EXPECT_EQ(noonAtPlusTwo.AddDays(1).Offset(), Hours(2));
    EXPECT_EQ(noonAtPlusTwo.AddSeconds(30.5).TimeOfDay(), TimeSpan(0, 12, 0, 30, 500));
}

TEST(DateTimeOffset, DateAndPartsReadInItsOwnOffset) {
    // 01:00 at +02:00 is 23:00 UTC on the day before, so day, month and year all change when the
    // value is read in UTC.
    DateTimeOffset earlyAtPlusTwo(2023, 1, 1, 1, 0, 0, Hours(2));
    EXPECT_EQ(earlyAtPlusTwo.Date(), DateTime(2023, 1, 1));
    EXPECT_EQ(earlyAtPlusTwo.Hour(), 1);
    auto utc = earlyAtPlusTwo.ToUniversalTime();
    EXPECT_EQ(utc.Date(), DateTime(2022, 12, 31));
    EXPECT_EQ(utc.Hour(), 23);
    EXPECT_EQ(utc.Offset(), TimeSpan());
    EXPECT_EQ(utc.UtcDateTime().Kind(), DateTimeKind::Utc);
    // 23:00 UTC less 570 minutes is 13:30. The sign applies to the hours and the minutes of the
    // offset together, so it reads -09:30.
    EXPECT_EQ(utc.ToOffset(Minutes(-570)).ToString(), "2022-12-31T13:30:00.0000000-09:30");
}

TEST(DateTimeOffset, UnixTimeBothWaysRoundsDown) {
    struct Case {
        int64_t milliseconds;
        const char* text;
        int64_t seconds;
    };
    // The -1 row fixes the rounding: one millisecond before the epoch belongs to second -1, where
    // a plain integer division would give 0. The last row is the first instant the type can hold.
    const Case cases[] = {
        {0, "1970-01-01T00:00:00.0000000+00:00", 0},
        {1'672'574'400'123, "2023-01-01T12:00:00.1230000+00:00", 1'672'574'400},
        {-1, "1969-12-31T23:59:59.9990000+00:00", -1},
        {-62'135'596'800'000, "0001-01-01T00:00:00.0000000+00:00", -62'135'596'800},
    };
    for (const auto& c : cases) {
        auto value = DateTimeOffset::FromUnixTimeMilliseconds(c.milliseconds);
        EXPECT_EQ(value.ToString(), c.text);
        EXPECT_EQ(value.ToUnixTimeMilliseconds(), c.milliseconds);
        EXPECT_EQ(value.ToUnixTimeSeconds(), c.seconds);
        // The clock reading moves by three hours but the instant does not, so Unix time must stay
        // the same.
        EXPECT_EQ(value.ToOffset(Hours(3)).ToUnixTimeMilliseconds(), c.milliseconds);
        EXPECT_EQ(DateTimeOffset::FromUnixTimeSeconds(c.seconds).ToUnixTimeSeconds(), c.seconds);
    }
    EXPECT_THROW(DateTimeOffset::FromUnixTimeSeconds(-62'135'596'801), ArgumentOutOfRangeException);
    // This count cannot be turned into ticks within int64_t, so it must be refused before the
    // multiplication can wrap into a valid-looking value.
    EXPECT_THROW(DateTimeOffset::FromUnixTimeSeconds(INT64_MAX), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTimeOffset::FromUnixTimeMilliseconds(INT64_MIN), ArgumentOutOfRangeException);
}

TEST(DateTimeOffset, StoredFormAndRange) {
    EXPECT_EQ(DateTimeOffset().UtcTicks(), 0);
    EXPECT_EQ(DateTimeOffset().OffsetMinutes(), 0);
    EXPECT_TRUE(DateTimeOffset::FromUtcTicks(0, 0).EqualsExact(DateTimeOffset::MinValue()));
    // The stored form is the UTC instant plus the offset in minutes. These ticks are 12:00 UTC, so
    // 120 minutes make the clock read 14:00.
    auto stored = DateTimeOffset::FromUtcTicks(638'081'712'000'000'000, 120);
    EXPECT_EQ(stored.ToString(), "2023-01-01T14:00:00.0000000+02:00");
    EXPECT_EQ(stored.UtcTicks(), 638'081'712'000'000'000);

    EXPECT_THROW(DateTimeOffset::FromUtcTicks(-1, 0), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTimeOffset::FromUtcTicks(0, -60), ArgumentOutOfRangeException);  // clock before year 1
    // The limit is 14 hours, or 840 minutes, so 841 is the first value past it.
    EXPECT_THROW(DateTimeOffset::FromUtcTicks(0, 841), ArgumentOutOfRangeException);
    // The instant is valid, but the clock at +01:00 would read a time in year 10000. Both the
    // instant and the clock have to stay in range.
    EXPECT_THROW(DateTimeOffset::MaxValue().ToOffset(Hours(1)), ArgumentOutOfRangeException);
    // Offsets are whole minutes, so 30 seconds are refused.
    EXPECT_THROW(DateTimeOffset(DateTime(2023, 1, 1), TimeSpan(0, 0, 30)), ArgumentException);
    EXPECT_THROW(DateTimeOffset(DateTime(2023, 1, 1), Minutes(14 * 60 + 1)), ArgumentException);
    // A reading marked as UTC contradicts an offset other than zero.
    EXPECT_THROW(DateTimeOffset(DateTime(2023, 1, 1, DateTimeKind::Utc), Hours(1)), ArgumentException);
    EXPECT_THROW(DateTimeOffset::MaxValue().AddTicks(1), ArgumentOutOfRangeException);
}

TEST(DateTimeOffset, RoundTripTextParsesBack) {
    // Both ends of the range and both offset limits are here. The third value needs all seven
    // fraction digits and an offset that is not a whole hour: it reads 06:15:01.2345670-05:45.
    const DateTimeOffset values[] = {
        DateTimeOffset::MinValue(),
        DateTimeOffset::MaxValue(),
        DateTimeOffset::FromUtcTicks(638'081'712'012'345'670, -345),
        DateTimeOffset(2023, 1, 1, 12, 0, 0, Hours(14)),
        DateTimeOffset(2023, 1, 1, 12, 0, 0, Hours(-14)),
    };
    for (auto value : values) {
        auto text = value.ToString();
        // EqualsExact is needed here, because plain equality would still pass if the text lost the
        // offset but kept the instant.
        EXPECT_TRUE(DateTimeOffset::Parse(text).EqualsExact(value)) << text;
    }
    EXPECT_EQ(DateTimeOffset::MaxValue().ToString(), "9999-12-31T23:59:59.9999999+00:00");
}

TEST(DateTimeOffset, ParseAcceptsShortFormsAndRejectsTheRest) {
    // Spaces and line ends around the text are ignored, and Z means offset zero, written here as
    // an empty span.
    EXPECT_TRUE(DateTimeOffset::Parse(" 2023-01-01T12:00:00Z\n").EqualsExact(DateTimeOffset(2023, 1, 1, 12, 0, 0, {})));
    EXPECT_TRUE(DateTimeOffset::Parse("2023-01-01T12:00:00.5-01:30")
                    .EqualsExact(DateTimeOffset(2023, 1, 1, 12, 0, 0, 500, Minutes(-90))));
    // Each entry breaks one rule, such as a missing time, a one-digit month, a day absent from the
    // calendar, a fraction with no digits or with eight, an offset past 14 hours or one without
    // its colon.
    const char* rejected[] = {
        "",
        "2023-01-01",
        "2023-01-01 12:00:00Z",
        "2023-1-01T12:00:00Z",
        "2023-02-29T12:00:00Z",
        "0000-01-01T00:00:00Z",
        "2023-01-01T24:00:00Z",
        "2023-01-01T12:60:00Z",
        "2023-01-01T12:00:00.Z",
        "2023-01-01T12:00:00.12345678Z",
        "2023-01-01T12:00:00+14:01",
        "2023-01-01T12:00:00+02:60",
        "2023-01-01T12:00:00+0200",
        "2023-01-01T12:00:00Zjunk",
        "0001-01-01T00:00:00+00:01",  // before the first instant
        "9999-12-31T23:59:59-00:01",  // after the last instant
    };
    for (const char* text : rejected) {
        // TryParse reports bad text through an empty optional, where Parse throws.
        EXPECT_FALSE(DateTimeOffset::TryParse(text).has_value()) << text;
    }
    EXPECT_THROW(DateTimeOffset::Parse("yesterday"), FormatException);
}

// --- The device's zone ----------------------------------------------------

TEST_F(LocalZone, FixedZoneOffsetsEveryReading) {
    // POSIX rules count hours west of Greenwich as positive, so XST-2 is two hours ahead of UTC.
    SetZone("XST-2");
    EXPECT_EQ(TimeZone::OffsetAtUtc(DateTime(2023, 7, 1).Ticks()), Hours(2));
    EXPECT_EQ(TimeZone::OffsetOfLocal(DateTime(1, 1, 1)), Hours(2));
    // A reading with no offset and no kind takes the offset of the device's zone, while the Utc
    // reading below starts at offset zero.
    DateTimeOffset local(DateTime(2023, 1, 1, 12, 0, 0));
    EXPECT_EQ(local.ToString(), "2023-01-01T12:00:00.0000000+02:00");
    EXPECT_EQ(DateTimeOffset(DateTime(2023, 1, 1, 10, 0, 0, 0, DateTimeKind::Utc)).ToLocalTime().ToString(),
              "2023-01-01T12:00:00.0000000+02:00");
    EXPECT_EQ(local.LocalDateTime(), DateTime(2023, 1, 1, 12, 0, 0));
    EXPECT_EQ(DateTimeOffset::Parse("2023-01-01T12:00:00").Offset(), Hours(2));

    // The value built above keeps its +02:00 after the zone changes. ToLocalTime reads the new
    // rule: 12:00+02:00 is 10:00 UTC, or 05:00 at -05:00.
    SetZone("EST5");
    EXPECT_EQ(local.ToLocalTime().ToString(), "2023-01-01T05:00:00.0000000-05:00");
}

TEST_F(LocalZone, OffsetAtAnInstantFollowsDaylightSaving) {
    struct Case {
        const char* zone;
        DateTime utc;
        TimeSpan offset;
    };
    // Both changes of this zone fall at 01:00 UTC, so the rows stand one second before and exactly
    // at that instant. In the 9999 row the local clock would already be in year 10000, yet the
    // offset must still be found.
    const Case cases[] = {
        {CentralEurope, DateTime(2023, 1, 15, 12, 0, 0), Hours(1)},
        {CentralEurope, DateTime(2023, 3, 26, 0, 59, 59), Hours(1)},
        {CentralEurope, DateTime(2023, 3, 26, 1, 0, 0), Hours(2)},
        {CentralEurope, DateTime(2023, 10, 29, 0, 59, 59), Hours(2)},
        {CentralEurope, DateTime(2023, 10, 29, 1, 0, 0), Hours(1)},
        {CentralEurope, DateTime(1, 1, 1), Hours(1)},
        {CentralEurope, DateTime(9999, 12, 31, 23, 0, 0), Hours(1)},
        // Southern hemisphere: summer time spans the turn of the year.
        {"AEST-10AEDT,M10.1.0,M4.1.0/3", DateTime(2023, 1, 15), Hours(11)},
        {"AEST-10AEDT,M10.1.0,M4.1.0/3", DateTime(2023, 7, 15), Hours(10)},
        {"NST3:30NDT,M3.2.0,M11.1.0", DateTime(2023, 1, 15), Minutes(-210)},
    };
    for (const auto& c : cases) {
        // The zone belongs to the whole process, so it is set again for each row before the offset
        // is read.
        SetZone(c.zone);
        EXPECT_EQ(TimeZone::OffsetAtUtc(c.utc.Ticks()), c.offset) << c.zone << " " << c.utc.ToString();
    }
}

// Clocks go from 02:00 to 03:00 on 2023-03-26 and from 03:00 back to 02:00 on
// 2023-10-29 in this zone.
TEST_F(LocalZone, SkippedAndRepeatedLocalHoursTakeTheStandardOffset) {
    SetZone(CentralEurope);
    struct Case {
        DateTime local;
        TimeSpan offset;
        bool skipped;
        bool repeated;
        const char* readBack;  // the instant read in the zone again
    };
    // A skipped 02:30 with the standard offset is 01:30 UTC, which the zone shows as 03:30+02:00,
    // so the text read back differs from the input. A repeated 02:00 takes the second pass, at
    // +01:00, and reads back unchanged.
    const Case cases[] = {
        {DateTime(2023, 3, 26, 1, 59, 59), Hours(1), false, false, "2023-03-26T01:59:59.0000000+01:00"},
        {DateTime(2023, 3, 26, 2, 0, 0), Hours(1), true, false, "2023-03-26T03:00:00.0000000+02:00"},
        {DateTime(2023, 3, 26, 2, 30, 0), Hours(1), true, false, "2023-03-26T03:30:00.0000000+02:00"},
        {DateTime(2023, 3, 26, 3, 0, 0), Hours(2), false, false, "2023-03-26T03:00:00.0000000+02:00"},
        {DateTime(2023, 10, 29, 1, 59, 59), Hours(2), false, false, "2023-10-29T01:59:59.0000000+02:00"},
        {DateTime(2023, 10, 29, 2, 0, 0), Hours(1), false, true, "2023-10-29T02:00:00.0000000+01:00"},
        {DateTime(2023, 10, 29, 2, 59, 59), Hours(1), false, true, "2023-10-29T02:59:59.0000000+01:00"},
        {DateTime(2023, 10, 29, 3, 0, 0), Hours(1), false, false, "2023-10-29T03:00:00.0000000+01:00"},
        {DateTime(2023, 7, 1, 12, 0, 0), Hours(2), false, false, "2023-07-01T12:00:00.0000000+02:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.local.ToString());
        EXPECT_EQ(TimeZone::OffsetOfLocal(c.local), c.offset);
        EXPECT_EQ(TimeZone::IsInvalidTime(c.local), c.skipped);
        EXPECT_EQ(TimeZone::IsAmbiguousTime(c.local), c.repeated);
        EXPECT_EQ(DateTimeOffset(c.local).ToLocalTime().ToString(), c.readBack);
        // The first 27 characters are the date, the time and the seven fraction digits. The offset
        // is cut off because the DateTime from ToLocal prints none.
        EXPECT_EQ(TimeZone::ToLocal(TimeZone::ToUtc(c.local)).ToString(), std::string(c.readBack).substr(0, 27));
    }
}

TEST_F(LocalZone, ZoneRulesBeyondTheOffsetRangeAreClamped) {
    // This rule is 20 hours ahead of UTC, and the offset is held at the 14-hour limit. Unclamped,
    // it would make the conversion below throw, as an offset over 14 hours is refused.
    SetZone("XST-20");
    EXPECT_EQ(TimeZone::OffsetAtUtc(DateTime(2023, 1, 1).Ticks()), Hours(14));
    EXPECT_NO_THROW(DateTimeOffset(DateTime(2023, 1, 1)).ToLocalTime());
}

}  // namespace

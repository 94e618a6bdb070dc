#include "platform/runtime/TimeZone.h"

#include <algorithm>
#include <ctime>

#include "platform/runtime/FloorDiv.h"

namespace Platform::Runtime {

namespace {

constexpr int64_t SecondsPerDay = 86'400;
constexpr int64_t MaxOffsetSeconds = 14 * 3600;

// Seconds since 1970-01-01 00:00 of a tick count read on any clock.
int64_t UnixSeconds(int64_t ticks) {
    return FloorDiv(ticks - DateTime::UnixEpochTicks, TimeSpan::TicksPerSecond);
}

// The zone's offset in seconds at an instant. A reading the C library cannot
// make (far outside its range) falls back to UTC.
int64_t OffsetSecondsAt(int64_t unixSeconds) {
    tzset();
    std::time_t time = static_cast<std::time_t>(unixSeconds);
    std::tm parts{};
    if (localtime_r(&time, &parts) == nullptr) return 0;
    return parts.tm_gmtoff;
}

TimeSpan WholeMinutes(int64_t offsetSeconds) {
    int64_t clamped = std::clamp(offsetSeconds, -MaxOffsetSeconds, MaxOffsetSeconds);
    int64_t minutes = FloorDiv(clamped + 30, 60);
    return TimeSpan(minutes * TimeSpan::TicksPerMinute);
}

enum class LocalReadingKind { Regular, Skipped, Repeated };

struct LocalReadingOffset {
    int64_t offsetSeconds;
    LocalReadingKind kind;
};

// Every instant a local reading could denote lies within a day of the
// reading, so the offsets a day before and a day after are the ones in force
// on either side of any change near it; each is a real reading of the local
// time when the instant it gives has that same offset.
LocalReadingOffset AnalyseLocal(DateTime localReading) {
    int64_t local = UnixSeconds(localReading.Ticks());
    int64_t before = OffsetSecondsAt(local - SecondsPerDay);
    int64_t after = OffsetSecondsAt(local + SecondsPerDay);
    bool beforeHolds = OffsetSecondsAt(local - before) == before;
    bool afterHolds = OffsetSecondsAt(local - after) == after;
    if (before == after) {
        // No change near it, or a change and its reversal within two days:
        // take the offset at the nearest matching instant.
        return {beforeHolds ? before : OffsetSecondsAt(local - before), LocalReadingKind::Regular};
    }
    if (beforeHolds && afterHolds) return {after, LocalReadingKind::Repeated};
    if (beforeHolds) return {before, LocalReadingKind::Regular};
    if (afterHolds) return {after, LocalReadingKind::Regular};
    return {before, LocalReadingKind::Skipped};
}

}  // namespace

TimeSpan TimeZone::OffsetAtUtc(int64_t utcTicks) {
    return WholeMinutes(OffsetSecondsAt(UnixSeconds(utcTicks)));
}

TimeSpan TimeZone::OffsetOfLocal(DateTime localReading) {
    return WholeMinutes(AnalyseLocal(localReading).offsetSeconds);
}

TimeSpan TimeZone::GetUtcOffset(DateTime dateTime) {
    return dateTime.Kind() == DateTimeKind::Utc ? OffsetAtUtc(dateTime.Ticks()) : OffsetOfLocal(dateTime);
}

bool TimeZone::IsInvalidTime(DateTime localReading) {
    return AnalyseLocal(localReading).kind == LocalReadingKind::Skipped;
}

bool TimeZone::IsAmbiguousTime(DateTime localReading) {
    return AnalyseLocal(localReading).kind == LocalReadingKind::Repeated;
}

DateTime TimeZone::ToLocal(DateTime utc) {
    return DateTime(utc.Ticks(), DateTimeKind::Local).Add(OffsetAtUtc(utc.Ticks()));
}

DateTime TimeZone::ToUtc(DateTime localReading) {
    return DateTime(localReading.Ticks(), DateTimeKind::Utc).Add(-OffsetOfLocal(localReading));
}

}  // namespace Platform::Runtime

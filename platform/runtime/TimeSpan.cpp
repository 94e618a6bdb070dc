/*
 * Splits the magnitude of a signed tick count into days and smaller fields by integer division,
 * then appends the pieces left to right in one stack buffer, with length marking the next free
 * position.
 */
#include "platform/runtime/TimeSpan.h"

#include <cstdio>

namespace Platform::Runtime {

std::string TimeSpan::ToString() const {
    // Work on the magnitude in unsigned ticks so the most negative span prints.
    uint64_t magnitude = ticks < 0 ? 0 - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
    uint64_t days = magnitude / TicksPerDay;
    unsigned hours = static_cast<unsigned>((magnitude / TicksPerHour) % 24);
    unsigned minutes = static_cast<unsigned>((magnitude / TicksPerMinute) % 60);
    unsigned seconds = static_cast<unsigned>((magnitude / TicksPerSecond) % 60);
    // Ticks left below a whole second, 0 to 9,999,999, so seven zero-padded digits hold them:
    // 15,000,000 ticks print as 00:00:01.5000000.
    unsigned fraction = static_cast<unsigned>(magnitude % TicksPerSecond);
    char buffer[64];
    int length = 0;
    if (ticks < 0) buffer[length++] = '-';
    if (days != 0)
        length +=
            std::snprintf(buffer + length, sizeof buffer - length, "%llu.", static_cast<unsigned long long>(days));
    length += std::snprintf(buffer + length, sizeof buffer - length, "%02u:%02u:%02u", hours, minutes, seconds);
    if (fraction != 0) std::snprintf(buffer + length, sizeof buffer - length, ".%07u", fraction);
    return buffer;
}

}  // namespace Platform::Runtime

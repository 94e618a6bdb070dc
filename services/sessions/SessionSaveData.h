#pragma once

#include <cstdint>

#include "platform/runtime/DateTimeOffset.h"
#include "platform/serialization/PackedFormatter.h"
#include "platform/serialization/PackedMembers.h"

namespace Halvex::SessionManagement {

// The session count and the start of the latest session, for projects that
// keep them in a record of their own. Packed as member count 2, lengths 4 and
// 16, the int and the date-time; an absent record is the byte 255.
struct SessionSaveData {
    std::int32_t SessionCount = 0;
    Platform::Runtime::DateTimeOffset LastSessionStartTimestamp;

    static constexpr auto PackedMembers() {
        return Platform::Serialization::Members(&SessionSaveData::SessionCount,
                                                &SessionSaveData::LastSessionStartTimestamp);
    }

    friend bool operator==(const SessionSaveData&, const SessionSaveData&) = default;
};

}  // namespace Halvex::SessionManagement

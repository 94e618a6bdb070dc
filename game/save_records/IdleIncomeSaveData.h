#pragma once

#include "platform/runtime/DateTimeOffset.h"
#include "platform/serialization/PackedMembers.h"

namespace Halvex::Cragwight::IdleIncome {

// The last idle-income claim; the zero time stamp (year 1) until the first.
struct IdleIncomeSaveData {
    Platform::Runtime::DateTimeOffset LastClaimedTime;

    static constexpr auto PackedMembers() {
        return Platform::Serialization::Members(&IdleIncomeSaveData::LastClaimedTime);
    }

    friend bool operator==(const IdleIncomeSaveData& a, const IdleIncomeSaveData& b) {
        return a.LastClaimedTime.EqualsExact(b.LastClaimedTime);
    }
};

}  // namespace Halvex::Cragwight::IdleIncome

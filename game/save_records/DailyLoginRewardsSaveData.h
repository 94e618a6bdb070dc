#pragma once

#include <cstdint>

#include "platform/runtime/DateTimeOffset.h"
#include "platform/serialization/PackedMembers.h"

namespace Halvex::DailyLoginRewards {

// The position in the seven-day cycle (the index of the next reward, 0 to 7)
// and the time its save controller last wrote it. Part of the game's save
// tree, so it lives with the other records; its controller and the rewards
// live with the daily rewards.
//
// The index is data from the file: whoever indexes the rewards with it
// checks it first.
struct DailyLoginRewardsSaveData {
    std::int32_t CurrentRewardIndex = 0;
    Platform::Runtime::DateTimeOffset LastClaimedDate = Platform::Runtime::DateTimeOffset::MinValue();

    static constexpr auto PackedMembers() {
        return Platform::Serialization::Members(&DailyLoginRewardsSaveData::CurrentRewardIndex,
                                                &DailyLoginRewardsSaveData::LastClaimedDate);
    }

    friend bool operator==(const DailyLoginRewardsSaveData& a, const DailyLoginRewardsSaveData& b) {
        return a.CurrentRewardIndex == b.CurrentRewardIndex && a.LastClaimedDate.EqualsExact(b.LastClaimedDate);
    }
};

}  // namespace Halvex::DailyLoginRewards

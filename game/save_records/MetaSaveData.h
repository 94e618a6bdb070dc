#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/runtime/DateTimeOffset.h"
#include "platform/serialization/PackedMembers.h"

namespace Halvex::Cragwight::Saving {

// Who plays and how much: the installation id, sessions, play time, the
// last write. Strings are optional because the file tells a null string from
// an empty one. Time stamps are UTC with offset 0.
struct MetaSaveData {
    std::optional<std::string> FirebaseUserId;
    // This installation's id, given to the ad, analytics and crash-report
    // back-ends; never null or empty once constructed or read.
    std::optional<std::string> SDKUserId;
    std::optional<std::string> AppleUserId;
    Platform::Runtime::DateTimeOffset FirstSessionTimestamp;
    Platform::Runtime::DateTimeOffset LastSessionTimestamp;
    std::optional<std::string> FirstSessionAppVersion;
    Platform::Runtime::DateTimeOffset LastSaveTimestamp;
    std::optional<std::string> LastSaveAppVersion;
    std::int32_t SessionCount = 0;
    double TotalPlaytimeSeconds = 0.0;
    std::int32_t TotalAdsWatchedCount = 0;

    // A new record has a new installation id.
    MetaSaveData();

    static constexpr auto PackedMembers() {
        using Platform::Serialization::Reserved;
        return Platform::Serialization::Members(
            &MetaSaveData::FirebaseUserId, &MetaSaveData::SDKUserId, &MetaSaveData::AppleUserId,
            &MetaSaveData::FirstSessionTimestamp, &MetaSaveData::LastSessionTimestamp,
            &MetaSaveData::FirstSessionAppVersion, &MetaSaveData::LastSaveTimestamp, &MetaSaveData::LastSaveAppVersion,
            &MetaSaveData::SessionCount, &MetaSaveData::TotalPlaytimeSeconds, Reserved, Reserved,
            &MetaSaveData::TotalAdsWatchedCount);
    }

    // A null or empty installation id becomes a new random GUID (36
    // characters, lower case, hyphenated) from the current engine's
    // GuidSource: the operating system's entropy, so every installation gets
    // its own, unless the program seeded it for a reproducible run (never
    // from the engine's random, whose draws stay the simulation's).
    void OnDeserialized();

    friend bool operator==(const MetaSaveData& a, const MetaSaveData& b);
};

}  // namespace Halvex::Cragwight::Saving

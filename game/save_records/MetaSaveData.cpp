#include "game/save_records/MetaSaveData.h"

#include "platform/runtime/Guid.h"

namespace Halvex::Cragwight::Saving {

MetaSaveData::MetaSaveData() {
    OnDeserialized();
}

void MetaSaveData::OnDeserialized() {
    if (!SDKUserId || SDKUserId->empty()) SDKUserId = Platform::Runtime::Guid::NewGuid().ToString();
}

bool operator==(const MetaSaveData& a, const MetaSaveData& b) {
    return a.FirebaseUserId == b.FirebaseUserId && a.SDKUserId == b.SDKUserId && a.AppleUserId == b.AppleUserId &&
           a.FirstSessionTimestamp.EqualsExact(b.FirstSessionTimestamp) &&
           a.LastSessionTimestamp.EqualsExact(b.LastSessionTimestamp) &&
           a.FirstSessionAppVersion == b.FirstSessionAppVersion &&
           a.LastSaveTimestamp.EqualsExact(b.LastSaveTimestamp) && a.LastSaveAppVersion == b.LastSaveAppVersion &&
           a.SessionCount == b.SessionCount && a.TotalPlaytimeSeconds == b.TotalPlaytimeSeconds &&
           a.TotalAdsWatchedCount == b.TotalAdsWatchedCount;
}

}  // namespace Halvex::Cragwight::Saving

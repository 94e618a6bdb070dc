/*
 * Gives a player's meta record its installation id and compares two such records. The constructor
 * and the read hook share one path, so an id is made once and then kept as long as it is not
 * empty.
 */
#include "game/save_records/MetaSaveData.h"

#include "platform/engine/Engine.h"
#include "platform/runtime/Guid.h"

namespace Halvex::Cragwight::Saving {

MetaSaveData::MetaSaveData() {
    // The id is still null here, so every construction draws a GUID, even when a read then
    // replaces it; in a seeded run this advances the GuidSource.
    OnDeserialized();
}

void MetaSaveData::OnDeserialized() {
    if (SDKUserId && !SDKUserId->empty()) return;
    // The current engine's source, so a program can seed it; entropy where
    // there is no engine.
    Platform::Engine::Engine* engine = Platform::Engine::Engine::Current();
    SDKUserId = (engine != nullptr ? engine->FindOrAttach<Platform::Runtime::GuidSource>().NewGuid()
                                   : Platform::Runtime::Guid::NewGuid())
                    .ToString();
}

bool operator==(const MetaSaveData& a, const MetaSaveData& b) {
    // Play time is compared as a plain double, so a NaN makes a record unequal even to itself.
    return a.FirebaseUserId == b.FirebaseUserId && a.SDKUserId == b.SDKUserId && a.AppleUserId == b.AppleUserId &&
           a.FirstSessionTimestamp.EqualsExact(b.FirstSessionTimestamp) &&
           a.LastSessionTimestamp.EqualsExact(b.LastSessionTimestamp) &&
           a.FirstSessionAppVersion == b.FirstSessionAppVersion &&
           a.LastSaveTimestamp.EqualsExact(b.LastSaveTimestamp) && a.LastSaveAppVersion == b.LastSaveAppVersion &&
           a.SessionCount == b.SessionCount && a.TotalPlaytimeSeconds == b.TotalPlaytimeSeconds &&
           a.TotalAdsWatchedCount == b.TotalAdsWatchedCount;
}

}  // namespace Halvex::Cragwight::Saving

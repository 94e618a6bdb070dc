/*
 * Feeds the meta record from three observed values: the ads counter, the session count and the
 * session start. The session values simply overwrite their fields through OnSaveDataChanged, while
 * the ads counter is turned into growth that OnAdWatched adds to the saved total. Initialize must
 * take the ads baseline first and set the flag last.
 */
#include "game/saving/MetaSaveDataController.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/runtime/Exceptions.h"

namespace Halvex::Cragwight::Saving {

MetaSaveDataController::MetaSaveDataController(std::shared_ptr<MetaSaveData> saveData,
                                               Platform::Reactive::ReadOnlyReactivePropertyPtr<int> adsWatchedCount,
                                               std::shared_ptr<SessionManagement::ISessionProvider> sessionProvider)
    : SaveDataController(std::move(saveData)),
      adsWatchedCount(std::move(adsWatchedCount)),
      sessionProvider(std::move(sessionProvider)) {
    if (!this->adsWatchedCount) throw Platform::Runtime::ArgumentNullException("adsWatchedCount");
    if (!this->sessionProvider) throw Platform::Runtime::ArgumentNullException("sessionProvider");
}

void MetaSaveDataController::Initialize() {
    // The baseline for the first growth: if the counter stands at 5 here and later reports 7, 2 is
    // added.
    lastAddedAdsWatchedCount = adsWatchedCount->Value();
    // The value delivered while subscribing comes before the controller is
    // initialized, so only later counts are added.
    disposables.Add(adsWatchedCount->Subscribe([this](int count) {
        if (IsInitialized()) OnAdWatched(count);
    }));
    disposables.Add(sessionProvider->SessionCount()->Subscribe(
        [this](int count) { OnSaveDataChanged(count, [this](int value) { SaveData().SessionCount = value; }); }));
    disposables.Add(
        sessionProvider->SessionStartTimestamp()->Subscribe([this](Platform::Runtime::DateTimeOffset start) {
            OnSaveDataChanged(
                start, [this](Platform::Runtime::DateTimeOffset value) { SaveData().LastSessionTimestamp = value; });
        }));
    SetIsInitialized(true);
}

void MetaSaveDataController::OnAdWatched(int adWatchCounter) {
    // With a saved total of 40, a last count of 5 and a new count of 7, this gives 42. The sum is
    // made in 64 bits because a total near the 32-bit maximum would overflow before the clamp
    // could hold it.
    const std::int64_t total = static_cast<std::int64_t>(SaveData().TotalAdsWatchedCount) +
                               (static_cast<std::int64_t>(adWatchCounter) - lastAddedAdsWatchedCount);
    // A damaged save's total must not wrap round.
    SaveData().TotalAdsWatchedCount =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(total, 0, std::numeric_limits<std::int32_t>::max()));
    // Without this step the next report would add the same growth again.
    lastAddedAdsWatchedCount = adWatchCounter;
    Save();
}

void MetaSaveDataController::Dispose() {
    SetIsInitialized(false);
    disposables.Clear();
}

}  // namespace Halvex::Cragwight::Saving

#pragma once

#include <cstdint>
#include <memory>

#include "core/lifecycle/IInitializable.h"
#include "core/saving/SaveDataController.h"
#include "game/save_records/MetaSaveData.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/IReadOnlyReactiveProperty.h"
#include "platform/runtime/IDisposable.h"
#include "services/sessions/ISessionProvider.h"

namespace Halvex::Cragwight::Saving {

// Mirrors the play sessions (their count and the start of the latest) and
// the ads watched into the meta record. The ads counter starts at the saved
// total; each growth it reports while initialized is added to the total.
class MetaSaveDataController final : public ::Halvex::Saving::SaveDataController<MetaSaveData>,
                                     public virtual IInitializable,
                                     public virtual Platform::Runtime::IDisposable {
public:
    MetaSaveDataController(std::shared_ptr<MetaSaveData> saveData,
                           Platform::Reactive::ReadOnlyReactivePropertyPtr<int> adsWatchedCount,
                           std::shared_ptr<SessionManagement::ISessionProvider> sessionProvider);

    void Initialize() override;
    void Dispose() override;

private:
    void OnAdWatched(int adWatchCounter);

    Platform::Reactive::CompositeDisposable disposables;
    Platform::Reactive::ReadOnlyReactivePropertyPtr<int> adsWatchedCount;
    std::shared_ptr<SessionManagement::ISessionProvider> sessionProvider;
    int lastAddedAdsWatchedCount = 0;
};

}  // namespace Halvex::Cragwight::Saving

#pragma once

#include <memory>

#include "core/reactive_assets/ReadOnlyReactiveAsset.h"
#include "core/time/ITimeProvider.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "scenes_ui/ui/TimeSpanView.h"

namespace Halvex::UI {

// Shows, once at start, the time left until local midnight, with the
// TimeSpanView's own format and tick-down flag.
class TimeSpanUntilNextDayView final : public Platform::Engine::Component {
public:
    // Editor-set.
    std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<TimeProviders::ITimeProvider>> timeProvider;
    Platform::Engine::Handle<TimeSpanView> timeSpanView;

protected:
    void Start() override;
};

}  // namespace Halvex::UI

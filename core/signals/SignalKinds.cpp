/*
 * Enters two asset kinds by name; the read-only event base is left out, since its constructor is
 * protected.
 */
#include "core/signals/SignalKinds.h"

#include "core/signals/ReadOnlyEventAsset.h"
#include "core/signals/SignalBusReactiveAsset.h"

namespace Halvex::Signals {

void RegisterSignalKinds(Platform::Assets::KindRegistry& kinds) {
    kinds.Register<SignalBusReactiveAsset>("SignalBusReactiveAsset");
    kinds.Register<EventAssets::EventAsset>("EventAsset");
}

}  // namespace Halvex::Signals

#pragma once

#include "core/reactive_assets/ReactiveAsset.h"
#include "core/signals/ISignalBus.h"

namespace Halvex::Signals {

// How scene components reach the bound bus; the asset with the empty Id
// receives it.
class SignalBusReactiveAsset final : public ReactiveAssets::ReactiveAsset<ISignalBus> {};

}  // namespace Halvex::Signals

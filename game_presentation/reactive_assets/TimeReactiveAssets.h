#pragma once

#include "core/reactive_assets/ReactiveAsset.h"
#include "core/time/ITimeProvider.h"

namespace Halvex::TimeProviders {

// The clock, for the debug menu's time controls.
class TimeProviderReactiveAsset final : public ReactiveAssets::ReactiveAsset<ITimeProvider> {};

}  // namespace Halvex::TimeProviders

#pragma once

#include "platform/assets/KindRegistry.h"

namespace Halvex::Signals {

// Registers "SignalBusReactiveAsset" and "EventAsset" so data files can
// author them.
void RegisterSignalKinds(Platform::Assets::KindRegistry& kinds);

}  // namespace Halvex::Signals

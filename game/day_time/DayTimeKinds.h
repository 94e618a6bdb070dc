#pragma once

#include "platform/assets/KindRegistry.h"

namespace Halvex::Cragwight::DayTime {

// "DayTimeConfig" (inline) and "DayTimeConfigReactiveAsset".
void RegisterDayTimeKinds(Platform::Assets::KindRegistry& kinds);

}  // namespace Halvex::Cragwight::DayTime

/*
 * Gives DayTimeConfig its own reactive asset type; the base template supplies all behaviour.
 */
#pragma once

#include "core/reactive_assets/ReactiveAsset.h"
#include "game/day_time/DayTimeConfig.h"

namespace Halvex::Cragwight::DayTime {

class DayTimeConfigReactiveAsset final : public ReactiveAssets::ReactiveAsset<DayTimeConfig> {};

}  // namespace Halvex::Cragwight::DayTime

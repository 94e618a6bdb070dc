/*
 * Declares the slot that holds the day-time controller, typed by its interface so that users need
 * not know the implementation.
 */
#pragma once

#include "core/reactive_assets/ReactiveAsset.h"
#include "game/day_time/DayTimeConfigReactiveAsset.h"
#include "game/day_time/IDayTimeController.h"

namespace Halvex::Cragwight::DayTime {

class DayTimeControllerReactiveAsset final : public ReactiveAssets::ReactiveAsset<IDayTimeController> {};

}  // namespace Halvex::Cragwight::DayTime

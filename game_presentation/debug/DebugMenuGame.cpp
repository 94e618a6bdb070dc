/*
 * Passes each debug button to a debug call of a concrete controller, which Bound looks up anew
 * from the interface asset at each press.
 */
#include "game_presentation/debug/DebugMenuGame.h"

#include "game/day_time/DayTimeController.h"
#include "game/levels/controller/LevelController.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::Cragwight::DebugControls {

namespace {

template <class Concrete, class Interface>
std::shared_ptr<Concrete> Bound(const std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<Interface>>& asset,
                                const char* what) {
    // An unset asset, an empty one and one that holds another implementation all end as null here,
    // so they share the throw below.
    auto bound = asset ? std::dynamic_pointer_cast<Concrete>(asset->Value()) : nullptr;
    if (!bound) throw Platform::Runtime::InvalidOperationException(std::string("The debug menu has no ") + what);
    return bound;
}

}  // namespace

void DebugMenuGame::StartTimeOfDay(bool isDay) {
    auto controller = Bound<DayTime::DayTimeController>(dayTimeController, "day-time controller");
    if (isDay)
        controller->DebugStartDay();
    else
        controller->DebugStartNight();
}

void DebugMenuGame::ResetLevel() {
    Bound<Levels::LevelController>(levelController, "level controller")->DebugLevelReset();
}

}  // namespace Halvex::Cragwight::DebugControls

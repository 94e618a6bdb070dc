#pragma once

#include <memory>

#include "core/reactive_assets/ReadOnlyReactiveAsset.h"
#include "game/day_time/IDayTimeController.h"
#include "game/levels/ILevelController.h"
#include "platform/engine/Component.h"

namespace Halvex::Cragwight::DebugControls {

// Debug buttons for the day and the level.
class DebugMenuGame final : public Platform::Engine::Component {
public:
    std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<DayTime::IDayTimeController>> dayTimeController;
    std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<Levels::ILevelController>> levelController;

    // Starts the day (true) or the night (false) now.
    void StartTimeOfDay(bool isDay);
    // Starts the current level again.
    void ResetLevel();
};

}  // namespace Halvex::Cragwight::DebugControls

#pragma once

#include <memory>

#include "core/lifecycle/IInitializable.h"
#include "core/ticks/ITickable.h"
#include "game/day_time/IDayTimeController.h"
#include "game/levels/ILevelController.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/runtime/IDisposable.h"

namespace Halvex::Cragwight::DayTime {

// Advances the phase once per frame. By day the progress grows by the frame
// time over the day's length; reaching 1 starts the night (the rest of that
// frame is dropped). By night the progress is 1 - alive / total of the
// wave; when no monster is left the day starts. Nothing advances while the
// level is lost; every level reset starts a fresh day.
//
// The level controller is made after this object, so it is reached through
// the container's live view of its binding. Initialize takes it from the view
// and keeps it weakly from then on: the level controller holds this
// controller, and the two would otherwise keep each other alive.
class DayTimeController final : public IDayTimeController,
                                public Ticks::ITickable,
                                public IInitializable,
                                public Platform::Runtime::IDisposable {
public:
    using LevelControllerView = Platform::Reactive::ReadOnlyReactivePropertyPtr<Levels::LevelControllerPtr>;

    DayTimeController(std::shared_ptr<const DayTimeConfig> config, LevelControllerView levelController);

    const std::shared_ptr<const DayTimeConfig>& Config() const override { return config; }
    const Platform::Reactive::ReadOnlyReactivePropertyPtr<bool>& IsDay() const override { return isDayView; }
    const Platform::Reactive::ReadOnlyReactivePropertyPtr<float>& PhaseProgress() const override {
        return phaseProgressView;
    }

    // Subscribes to the resets of the level controller the view holds now:
    // each sets IsDay, then the progress to 0.
    void Initialize() override;
    void Dispose() override;
    void Tick(float deltaTimeInSeconds) override;

    // The debug menu's phase switches: the phase, then the progress 0 (the
    // wave spawns inside the first).
    void DebugStartNight();
    void DebugStartDay();

private:
    void SetPhase(bool day);

    Levels::LevelControllerPtr CurrentLevelController() const;

    LevelControllerView levelControllerView;
    std::weak_ptr<Levels::ILevelController> levelController;
    Platform::Reactive::CompositeDisposable disposables;
    std::shared_ptr<const DayTimeConfig> config;
    std::shared_ptr<Platform::Reactive::ReactiveProperty<bool>> isDay =
        std::make_shared<Platform::Reactive::ReactiveProperty<bool>>(true);
    std::shared_ptr<Platform::Reactive::ReactiveProperty<float>> phaseProgress =
        std::make_shared<Platform::Reactive::ReactiveProperty<float>>(0.0f);
    Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> isDayView = isDay;
    Platform::Reactive::ReadOnlyReactivePropertyPtr<float> phaseProgressView = phaseProgress;
};

}  // namespace Halvex::Cragwight::DayTime

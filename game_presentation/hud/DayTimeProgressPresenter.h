#pragma once

#include <memory>

#include "core/reactive_assets/ReactiveAssetReferenceComponent.h"
#include "core/reactive_assets/ReadOnlyReactiveAsset.h"
#include "game/day_time/IDayTimeController.h"
#include "game/levels/ILevelController.h"
#include "platform/engine/Handle.h"
#include "platform/engine/RoutineHandle.h"
#include "platform/engine/ui/Color.h"
#include "platform/reactive/SerialDisposable.h"
#include "scenes_ui/ui/TimeSpanView.h"
#include "toolkit/action_queues/IActionQueue.h"

namespace Halvex::Cragwight::DayTime::Presentation {

// The countdown of the HUD: the day's time left in the day colour (the view
// counts it down by itself), and at night a zero that flashes between the
// two night colours until daybreak. After a level reset the countdown
// restarts only once the reset's presentation work has left the presenter
// queue.
class DayTimeProgressPresenter final : public ReactiveAssets::ReactiveAssetReferenceComponent<IDayTimeController> {
public:
    std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<Levels::ILevelController>> levelController;
    std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<ActionQueues::IActionQueue>> presenterActionQueue;
    Platform::Engine::Handle<UI::TimeSpanView> timeSpanView;
    Platform::Engine::Color timeSpanColorDay = Platform::Engine::Color::White();
    Platform::Engine::Color timeSpanColorNightHighIntensity{1, 0.3f, 0.3f, 1};
    Platform::Engine::Color timeSpanColorNightLowIntensity{0.5f, 0.1f, 0.1f, 1};
    float flashDuration = 0.8f;

    bool IsFlashing() const { return flash.IsRunning(); }

    // The colour of the flash `elapsed` seconds into the night: a ping-pong
    // from the low colour towards the high one.
    Platform::Engine::Color FlashColor(float elapsed) const;

protected:
    void OnModelChanged(const DayTimeControllerPtr& controller) override;
    void OnModelChangedToNull() override;

private:
    void UpdateView();
    void WhenQueueIsEmpty();
    void StopFlash();
    Platform::Engine::Routine Flash();

    DayTimeControllerPtr dayTime;
    Platform::Engine::RoutineHandle flash;
    // The wait for the presenter queue after a reset.
    std::shared_ptr<Platform::Reactive::SerialDisposable> queueWait;
};

}  // namespace Halvex::Cragwight::DayTime::Presentation

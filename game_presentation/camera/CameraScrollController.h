#pragma once

#include <memory>

#include "core/reactive_assets/BasicReactiveAssets.h"
#include "core/reactive_assets/ReadOnlyReactiveAsset.h"
#include "game/day_time/IDayTimeController.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Vector2.h"
#include "platform/reactive/CompositeDisposable.h"
#include "toolkit/cameras/VirtualCamera.h"

namespace Halvex::Cragwight::Presentation {

// Lets the player drag the world camera up and down. The view follows the
// pointer one to one while the primary button is held and springs back
// (critically damped, 0.1 s) when it is pulled past the range of the phase:
// the day range by day; at nightfall the night range, which after 1.5 s of
// night opens down to the day range's minimum so the player can look at the
// mine while the monsters come.
//
// The press that moves the pointer by more than the threshold (a share of
// the screen height) in one frame becomes a drag: `isScrollingCamera` is
// true from that frame until the next press or release, so the rock
// presenters can tell a drag from a tap on a rock. The release frame's click
// still sees the flag: it is cleared in the update after the input.
class CameraScrollController final : public Platform::Engine::Component {
public:
    static constexpr float NightRangeDelaySeconds = 1.5f;
    static constexpr float BackScrollSmoothTime = 0.1f;

    // --- Editor-set fields ---
    std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<DayTime::IDayTimeController>> dayTimeController;
    // Written: true while the current press is a drag.
    std::shared_ptr<ReactiveAssets::BoolReactiveAsset> isScrollingCamera;
    Platform::Engine::Handle<Cameras::VirtualCamera> virtualCamera;
    // (min, max) of the camera's y.
    Platform::Engine::Vector2 yPositionRangeDayTime{-14, 2};
    Platform::Engine::Vector2 yPositionRangeNightTime{6, 18};
    float yDeltaNormalizedScrollTreshold = 0.001f;

    // The range the camera is held to now.
    Platform::Engine::Vector2 YPositionRange() const { return yPositionRange; }
    bool IsScrolling() const { return isScrolling; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnIsDay(bool isDay);
    // One smoothing step towards the violated bound, if any.
    void PullBackIntoRange(float deltaTime);
    void SetScrolling(bool value);

    Platform::Engine::Vector2 yPositionRange{-14, 2};
    float lastMouseY = 0;
    float backScrollVelocity = 0;
    Platform::Reactive::CompositeDisposable dayTimeSubscription;
    Platform::Reactive::DisposablePtr isDaySubscription;
    float secondsSinceNightTime = 0;
    bool isNight = false;
    bool isScrolling = false;
};

}  // namespace Halvex::Cragwight::Presentation

/*
 * Turns pointer movement into vertical camera movement and eases the camera back into a range
 * chosen by the day phase. The day-time subscriptions set the phase and range, and Update reads
 * them each frame before it handles the pointer. A press records the start point, a hold moves the
 * view and may raise the drag flag, and a frame without the button lowers the flag.
 */
#include "game_presentation/camera/CameraScrollController.h"

#include <cmath>

#include "platform/engine/ui/Input.h"
#include "platform/engine/ui/Mathf.h"
#include "platform/engine/ui/Screen.h"
#include "platform/engine/ui/Transform.h"

namespace Halvex::Cragwight::Presentation {

using Platform::Engine::Mathf;

void CameraScrollController::OnEnable() {
    if (!dayTimeController || !dayTimeController->HasValue()) return;
    // The controller may be bound after the scene loads: follow the slot,
    // and the phase of whichever controller it holds.
    dayTimeSubscription.Add(
        dayTimeController->Subscribe([this](const std::shared_ptr<DayTime::IDayTimeController>& controller) {
            // The inner subscription belongs to the previous controller and must go first, or two
            // controllers would feed the phase. When the slot becomes empty, the last phase and
            // range stay in force.
            if (isDaySubscription) isDaySubscription->Dispose();
            isDaySubscription = nullptr;
            if (!controller) return;
            isDaySubscription = controller->IsDay()->Subscribe([this](bool isDay) { OnIsDay(isDay); });
        }));
}

void CameraScrollController::OnDisable() {
    // The outer subscription goes first, so that no new controller can start another inner one.
    dayTimeSubscription.Clear();
    if (isDaySubscription) isDaySubscription->Dispose();
    isDaySubscription = nullptr;
}

void CameraScrollController::OnIsDay(bool isDay) {
    isNight = !isDay;
    if (isDay) {
        yPositionRange = yPositionRangeDayTime;
    } else {
        yPositionRange = yPositionRangeNightTime;
        // Each nightfall restarts the delay, so the narrow night range holds again before Update
        // widens it: with the default ranges, {6, 18} becomes {-14, 18}.
        secondsSinceNightTime = 0;
    }
}

void CameraScrollController::Update() {
    const float deltaTime = GetEngine().Time().DeltaTime();
    if (isNight) {
        secondsSinceNightTime += deltaTime;
        if (secondsSinceNightTime > NightRangeDelaySeconds)
            yPositionRange = {yPositionRangeDayTime.x, yPositionRangeNightTime.y};
    }

    const Platform::Engine::Input& input = Platform::Engine::Input::Of(GetEngine());
    if (input.GetMouseButtonDown(0)) {
        // Without this starting point the first held frame would measure from where the previous
        // press ended, and the view would jump.
        lastMouseY = input.MousePosition().y;
        SetScrolling(false);
    } else if (input.GetMouseButton(0)) {
        const float pointerY = input.MousePosition().y;
        const float screenHeight = static_cast<float>(Platform::Engine::Screen::Of(GetEngine()).Height());
        const float delta = (pointerY - lastMouseY) / screenHeight;
        lastMouseY = pointerY;
        // A share of the screen height, so resolution does not matter: 0.001 of 2000 pixels is 2
        // pixels in one frame. A slower frame does not lower the flag, so a drag that pauses
        // remains a drag.
        if (std::fabs(delta) > yDeltaNormalizedScrollTreshold) SetScrolling(true);
        Cameras::VirtualCamera* camera = virtualCamera.Get();
        if (camera != nullptr) {
            if (Platform::Engine::Transform* view = camera->ViewTransform()) {
                Platform::Engine::Vector3 position = view->Position();
                // The orthographic size is half the visible height, hence the 2. At size 13.5, a
                // pointer moving up a tenth of the screen lowers the camera by 2.7 units.
                position.y -= delta * camera->lens.OrthographicSize * 2;
                view->SetPosition(position);
            }
        }
        PullBackIntoRange(deltaTime);
    } else {
        PullBackIntoRange(deltaTime);
        SetScrolling(false);
    }
}

void CameraScrollController::PullBackIntoRange(float deltaTime) {
    Cameras::VirtualCamera* camera = virtualCamera.Get();
    if (camera == nullptr) return;
    Platform::Engine::Transform* view = camera->ViewTransform();
    if (view == nullptr) return;
    Platform::Engine::Vector3 position = view->Position();
    float bound;
    if (position.y < yPositionRange.x) {
        bound = yPositionRange.x;
    } else if (position.y > yPositionRange.y) {
        bound = yPositionRange.y;
    } else {
        return;
    }
    // The velocity field carries the speed from one frame to the next, which SmoothDamp needs for
    // a smooth approach.
    position.y =
        Mathf::SmoothDamp(position.y, bound, backScrollVelocity, BackScrollSmoothTime, Mathf::Infinity, deltaTime);
    view->SetPosition(position);
}

void CameraScrollController::SetScrolling(bool value) {
    isScrolling = value;
    if (isScrollingCamera && isScrollingCamera->HasValue()) isScrollingCamera->SetValue(value);
}

}  // namespace Halvex::Cragwight::Presentation

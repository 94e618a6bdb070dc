#pragma once

#include <memory>

#include "core/reactive_assets/BasicReactiveAssets.h"
#include "core/reactive_assets/ReadOnlyReactiveAsset.h"
#include "game/day_time/IDayTimeController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/Vector2.h"
#include "toolkit/cameras/VirtualCamera.h"

namespace Halvex::Cragwight::Presentation {

// The world camera's authored values: the lens for a 9:16 screen, where the
// view starts, and the ranges of its y by day and by night.
struct WorldCameraSettings {
    float lensOrthographicSize = 13.5f;
    float startY = -4;
    Platform::Engine::Vector2 dayRange{-14, 2};
    Platform::Engine::Vector2 nightRange{6, 18};
};

// Puts the camera rig on `camera`'s object and builds, under `parent`, the
// "World View" it shows: a Transform at (0, startY, the camera's z), the
// VirtualCamera with the lens, AdjustCameraOrthographicSize and the
// CameraScrollController over the two slots (the day-time controller; the
// scrolling flag the rock presenters read). Build it inactive, as a scene
// builder does, so the lens is read with its authored size.
Cameras::VirtualCamera& AddWorldCameraRig(
    Platform::Engine::GameObject& parent, Platform::Engine::Camera& camera,
    std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<DayTime::IDayTimeController>> dayTimeController,
    std::shared_ptr<ReactiveAssets::BoolReactiveAsset> isScrollingCamera, const WorldCameraSettings& settings = {});

}  // namespace Halvex::Cragwight::Presentation

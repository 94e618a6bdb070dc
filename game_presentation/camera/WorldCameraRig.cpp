/*
 * Assembles the world view from its components and wires them to one virtual camera, which it
 * returns. The adjuster and the scroll controller both act on that camera: one writes its lens,
 * the other reads the lens to scale drags and moves its transform.
 */
#include "game_presentation/camera/WorldCameraRig.h"

#include "game_presentation/camera/AdjustCameraOrthographicSize.h"
#include "game_presentation/camera/CameraScrollController.h"
#include "platform/engine/ui/Transform.h"
#include "toolkit/cameras/CameraRig.h"

namespace Halvex::Cragwight::Presentation {

Cameras::VirtualCamera& AddWorldCameraRig(
    Platform::Engine::GameObject& parent, Platform::Engine::Camera& camera,
    std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<DayTime::IDayTimeController>> dayTimeController,
    std::shared_ptr<ReactiveAssets::BoolReactiveAsset> isScrollingCamera, const WorldCameraSettings& settings) {
    Platform::Engine::GameObject& cameraObject = camera.GetGameObject();
    // Reuses a rig that is already there, so a second call on the same camera does not add
    // another.
    if (cameraObject.GetComponent<Cameras::CameraRig>() == nullptr) cameraObject.AddComponent<Cameras::CameraRig>();

    Platform::Engine::GameObject& object = parent.CreateChild("World View");
    auto& transform = object.AddComponent<Platform::Engine::Transform>();
    transform.SetLocalPosition({0, settings.startY, camera.Position().z});
    auto& view = object.AddComponent<Cameras::VirtualCamera>();
    // Must be set before the adjuster wakes: it reads the lens once in Awake and overwrites it
    // from that reading in every Update.
    view.lens.OrthographicSize = settings.lensOrthographicSize;
    object.AddComponent<AdjustCameraOrthographicSize>().virtualCamera = view;
    auto& scroll = object.AddComponent<CameraScrollController>();
    scroll.dayTimeController = std::move(dayTimeController);
    scroll.isScrollingCamera = std::move(isScrollingCamera);
    scroll.virtualCamera = view;
    scroll.yPositionRangeDayTime = settings.dayRange;
    scroll.yPositionRangeNightTime = settings.nightRange;
    return view;
}

}  // namespace Halvex::Cragwight::Presentation

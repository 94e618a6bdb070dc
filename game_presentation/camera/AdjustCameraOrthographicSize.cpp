/*
 * Rescales a camera's lens every frame from the size it had at waking.
 */
#include "game_presentation/camera/AdjustCameraOrthographicSize.h"

#include "platform/engine/ui/Screen.h"

namespace Halvex::Cragwight::Presentation {

void AdjustCameraOrthographicSize::Awake() {
    if (Cameras::VirtualCamera* camera = virtualCamera.Get()) orthographicSize = camera->lens.OrthographicSize;
}

void AdjustCameraOrthographicSize::Update() {
    Cameras::VirtualCamera* camera = virtualCamera.Get();
    if (camera == nullptr) return;
    const Platform::Engine::Screen& screen = Platform::Engine::Screen::Of(GetEngine());
    const float aspect = static_cast<float>(screen.Width()) / static_cast<float>(screen.Height());
    // Scaled from the stored size, not from the lens itself, so the factor never compounds.
    // Example: a stored 13.5 on a 3:4 screen gives 13.5 * 0.5625 / 0.75 = 10.125.
    camera->lens.OrthographicSize = orthographicSize * ReferenceAspectRatio / aspect;
}

}  // namespace Halvex::Cragwight::Presentation

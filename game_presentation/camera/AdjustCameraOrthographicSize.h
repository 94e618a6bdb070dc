#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "toolkit/cameras/VirtualCamera.h"

namespace Halvex::Cragwight::Presentation {

// Keeps the width the world camera shows the same on every screen shape:
// the lens size authored for a 9:16 portrait screen is scaled by 9:16 over
// the screen's aspect every frame, so a wider screen shows less height and a
// narrower one more, never more or less width.
class AdjustCameraOrthographicSize final : public Platform::Engine::Component {
public:
    // Width over height of the screen the lens was authored for.
    static constexpr float ReferenceAspectRatio = 0.5625f;

    // --- Editor-set field ---
    Platform::Engine::Handle<Cameras::VirtualCamera> virtualCamera;

    // The authored lens size, read when the component wakes.
    float AuthoredOrthographicSize() const { return orthographicSize; }

protected:
    void Awake() override;
    void Update() override;

private:
    float orthographicSize = 0;
};

}  // namespace Halvex::Cragwight::Presentation

#pragma once

#include <vector>

#include "platform/engine/Component.h"

namespace Platform::Engine {
class Engine;
class Transform;
}  // namespace Platform::Engine

namespace Halvex::Cameras {

// The lens a virtual camera gives the rig's camera.
struct LensSettings {
    // Half the view's height in world units.
    float OrthographicSize = 5;
};

// One view the camera rig can show: where its object's transform is, with
// its lens. Of the live virtual cameras the one of highest priority is shown
// (the one enabled last on a tie). Moving the view means moving this
// object, and zooming means changing `lens`; the rig applies both after the
// frame's updates.
class VirtualCamera final : public Platform::Engine::Component {
public:
    LensSettings lens;
    int priority = 10;

    // The live virtual camera the rig shows, or null.
    static VirtualCamera* Live(Platform::Engine::Engine& engine);

    // The transform that places the view, or null.
    Platform::Engine::Transform* ViewTransform() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// The live virtual cameras of an engine in enabling order (an attachment).
class VirtualCameraRegistry final {
public:
    static VirtualCameraRegistry& Of(Platform::Engine::Engine& engine);

    const std::vector<VirtualCamera*>& Live() const { return live; }
    void Add(VirtualCamera& camera) { live.push_back(&camera); }
    void Remove(const VirtualCamera& camera);

private:
    std::vector<VirtualCamera*> live;
};

}  // namespace Halvex::Cameras

#pragma once

#include "core/reactive_assets/ReactiveAssetReferenceComponent.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/Vector3.h"

namespace Halvex::Cameras::Presentation {

// Moves its object horizontally with the camera it is given: after each
// move of the camera rig the object's x is x0 + (camera x - x0) x strength.
// A strength of 1 keeps it under the camera, 0 leaves it where it was made.
// The object needs a transform.
class ParallaxBackground final : public ReactiveAssets::ReactiveAssetReferenceComponent<Platform::Engine::Camera> {
public:
    // --- Editor-set field ---
    float parallaxEffectStrength = 1;

    // The world position the object had when created.
    Platform::Engine::Vector3 InitialPosition() const { return initialPosition; }

protected:
    void Awake() override;
    void OnModelChanged(const Platform::Engine::Handle<Platform::Engine::Camera>& camera) override;

private:
    void OnCameraUpdated();

    Platform::Engine::Vector3 initialPosition{};
    Platform::Engine::Handle<Platform::Engine::Camera> followed;
};

}  // namespace Halvex::Cameras::Presentation

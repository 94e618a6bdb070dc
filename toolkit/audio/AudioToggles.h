#pragma once

#include "core/reactive_assets/ReactiveAssetReferenceComponent.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Toggle.h"
#include "toolkit/audio/IAudioController.h"

namespace Halvex::Audio {

// The music on/off toggle: on while the music volume is above 0 (read when
// the model arrives); switching it sets the volume to 1 or 0.
class AudioMusicToggle : public ReactiveAssets::ReactiveAssetReferenceComponent<IAudioController> {
public:
    Platform::Engine::Handle<Platform::Engine::Toggle> toggle;

    // Editor reset: takes the toggle on the same object.
    void Reset() override;

protected:
    void OnModelChanged(const std::shared_ptr<IAudioController>& model) override;
};

// The sound-effects on/off toggle, the same over the game sound volume.
class AudioSFXToggle : public ReactiveAssets::ReactiveAssetReferenceComponent<IAudioController> {
public:
    Platform::Engine::Handle<Platform::Engine::Toggle> toggle;

    void Reset() override;

protected:
    void OnModelChanged(const std::shared_ptr<IAudioController>& model) override;
};

}  // namespace Halvex::Audio

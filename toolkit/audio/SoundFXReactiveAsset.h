#pragma once

#include <memory>
#include <vector>

#include "core/reactive_assets/ReactiveAsset.h"
#include "platform/engine/ui/Vector3.h"
#include "toolkit/audio/IAudioController.h"
#include "toolkit/audio/ISoundFX.h"
#include "toolkit/audio/SoundFXConfig.h"

namespace Halvex::Audio {

// An authored sound effect: its variants ("configs") and, once the run has
// bound it, the ISoundFX made from them. Play and Stop are the entries of
// editor-wired events.
class SoundFXReactiveAsset final : public ReactiveAssets::ReactiveAsset<ISoundFX> {
public:
    std::vector<SoundFXConfig> configs;

    // Plays the current value and drops the handle. NullReferenceException
    // when nothing is bound yet.
    void Play();
    void Play(Platform::Engine::Vector3 position);
    // The asset keeps no handles of the plays it starts (a held handle could
    // not be reused), so there is nothing for it to stop: sounds started
    // here end with their clips. Does nothing.
    void Stop() {}

    // A new sound effect over configs.
    std::shared_ptr<ISoundFX> ToSoundFX(std::shared_ptr<IAudioController> audioController) const;

    void Read(Platform::Assets::FieldReader& reader) override;

private:
    std::shared_ptr<ISoundFX> Require() const;
};

class AudioControllerReactiveAsset final : public ReactiveAssets::ReactiveAsset<IAudioController> {};

// Registers "SoundFXReactiveAsset" and "AudioControllerReactiveAsset".
void RegisterAudioAssetKinds(Platform::Assets::KindRegistry& kinds);

}  // namespace Halvex::Audio

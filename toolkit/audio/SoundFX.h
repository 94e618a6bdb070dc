#pragma once

#include <memory>
#include <vector>

#include "toolkit/audio/IAudioController.h"
#include "toolkit/audio/ISoundFX.h"
#include "toolkit/audio/SoundFXConfig.h"

namespace Halvex::Audio {

// A sound effect over its authored variants: each play picks a variant and
// one of its clips at random, draws a volume and a pitch from the variant's
// ranges and plays them through the audio controller. A play closer to the
// previous one than the variant's MinTimeBetweenPlays of game time (and any
// play in the first MinTimeBetweenPlays seconds of the run) is skipped. The
// one request object is refilled by every play; a sound with no variants, or
// a variant with no clips, plays nothing.
class SoundFX final : public ISoundFX {
public:
    SoundFX(std::vector<SoundFXConfig> configs, std::shared_ptr<IAudioController> audioController);

    Platform::Reactive::DisposablePtr Play() override { return Play(Platform::Engine::Vector3{}); }
    Platform::Reactive::DisposablePtr Play(Platform::Engine::Vector3 position) override;

    const std::vector<SoundFXConfig>& Configs() const { return configs; }

private:
    std::vector<SoundFXConfig> configs;
    std::shared_ptr<IAudioController> audioController;
    OnPlaySFXData soundFXData;
    float lastPlayTime = 0;
};

}  // namespace Halvex::Audio

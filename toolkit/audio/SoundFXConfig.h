#pragma once

#include <memory>
#include <vector>

#include "core/reactive_assets/ReadOnlyReactiveAsset.h"
#include "core/ticks/CompositeTickable.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioMixer.h"

namespace Platform::Assets {
class FieldReader;
}

namespace Halvex::Audio {

// The settings of one variant of a sound effect, authored inside sound
// assets. A data file gives them under their own names; the group, the clips
// and the time modifier are asset references.
struct SoundFXConfig {
    std::shared_ptr<Platform::Engine::AudioMixerGroup> Channel;
    float MaxPitch = 1;
    float MinPitch = 1;
    float MaxVolume = 1;
    float MinVolume = 1;
    float FadeOutDuration = 0;
    bool IsLoop = false;
    std::vector<std::shared_ptr<Platform::Engine::AudioClip>> Clips;
    std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<Ticks::CompositeTickable>> TimeModifier;
    float MinTimeBetweenPlays = 0;

    void Read(Platform::Assets::FieldReader& reader);
};

}  // namespace Halvex::Audio

#pragma once

#include <memory>

#include "core/ticks/CompositeTickable.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/ui/Vector3.h"
#include "platform/reactive/Disposable.h"
#include "platform/runtime/Object.h"

namespace Halvex::Audio {

// A sound effect that game code and editor-wired events play. A play that
// does not happen (throttled, or no source free) returns the empty
// disposable; otherwise disposing the result ends the sound (with its fade).
class ISoundFX : public virtual Platform::Runtime::Object {
public:
    // One request of a play.
    class OnPlaySFXData {
    public:
        std::shared_ptr<const Platform::Engine::AudioClip> Clip;
        float Volume = 1;
        float Pitch = 1;
        std::shared_ptr<Platform::Engine::AudioMixerGroup> Channel;
        Platform::Engine::Vector3 Position;
        float FadeOutDuration = 0;
        bool IsLoop = false;
        std::shared_ptr<Ticks::CompositeTickable> TimeModifier;
    };

    virtual Platform::Reactive::DisposablePtr Play() = 0;
    virtual Platform::Reactive::DisposablePtr Play(Platform::Engine::Vector3 position) = 0;
};

}  // namespace Halvex::Audio

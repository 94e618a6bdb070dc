#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioMixer.h"

namespace Platform::Engine {

class AudioSystem;

// Plays one clip at a time into an output group of a mixer, through the
// engine's audio system. Settings may change at any time: volume at once,
// group levels and pitch from the end of the frame.
//
// Play restarts the clip from the beginning; Pause and UnPause hold and go
// on; Stop ends the sound and rewinds. A source that is disabled, or whose
// object goes inactive, stops; playing one that is not active and enabled
// warns and does nothing. A sound that is not looping stops by itself at
// the end of its clip.
class AudioSource : public Component {
public:
    ~AudioSource() override;

    const std::shared_ptr<const AudioClip>& Clip() const { return clip; }
    // A new clip stops what is playing.
    void SetClip(std::shared_ptr<const AudioClip> value);
    float Volume() const { return volume; }
    // Clamped to [0, 1]; NaN is 0.
    void SetVolume(float value);
    float Pitch() const { return pitch; }
    // Clamped to [-3, 3]; NaN is 1. A pitch of 0 or less holds the sound.
    void SetPitch(float value);
    bool Loop() const { return loop; }
    void SetLoop(bool value);
    const std::shared_ptr<AudioMixerGroup>& OutputAudioMixerGroup() const { return outputGroup; }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) { outputGroup = std::move(group); }

    void Play();
    void Pause();
    void UnPause();
    void Stop();

    // Playing and not paused.
    bool IsPlaying() const;
    bool IsPaused() const;
    // Seconds into the clip.
    float Time() const;
    // Moves a sound that has been played (Play starts from 0 again); clamped
    // to the clip's length.
    void SetTime(float seconds);

    // The gain the output applies: volume times the group's gain.
    float EffectiveGain() const;

protected:
    void OnDisable() override { Stop(); }

private:
    friend class AudioSystem;

    AudioSystem* system = nullptr;
    int voice = -1;

    std::shared_ptr<const AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    std::shared_ptr<AudioMixerGroup> outputGroup;
};

}  // namespace Platform::Engine

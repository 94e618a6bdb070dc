/*
 * Controls one voice of the audio system for a component. The first Play claims the voice and the
 * source keeps its index until either side is destroyed; before that, the playback calls do
 * nothing and the queries report a stopped sound at 0. Voices are shared with the backend, so they
 * are touched only under its lock. Play copies the source's settings into the voice, and the
 * system refreshes them at the end of each frame while it plays.
 */
#include "platform/engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/audio/AudioSystem.h"

namespace Platform::Engine {

AudioSource::~AudioSource() {
    // The system pointer is null here if the audio system went first, since its destructor clears
    // it.
    if (system != nullptr && voice >= 0) system->Free(voice);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> value) {
    if (value == clip) return;
    // Stops and rewinds first, because the voice's cursor counts frames of the old clip.
    Stop();
    clip = std::move(value);
}

void AudioSource::SetVolume(float value) {
    // NaN is handled apart because clamp would let it through.
    volume = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    if (system == nullptr) return;
    AudioSystem::Lock lock(system->Backend());
    // Written at once, without waiting for the refresh in AudioSystem::OnFrame.
    system->voices[static_cast<std::size_t>(voice)].gain = EffectiveGain();
}

void AudioSource::SetPitch(float value) {
    pitch = std::isnan(value) ? 1.0f : std::clamp(value, -3.0f, 3.0f);
}

void AudioSource::SetLoop(bool value) {
    loop = value;
}

float AudioSource::EffectiveGain() const {
    return outputGroup ? volume * outputGroup->Gain() : volume;
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        GetEngine().Log().Warning("Can not play a disabled audio source", this);
        return;
    }
    if (!clip) return;
    if (system == nullptr) {
        system = &AudioSystem::Of(GetEngine());
        // Claim takes the backend's lock itself, so it runs before the lock below is taken.
        voice = system->Claim(*this);
    }
    AudioSystem::Lock lock(system->Backend());
    Voice& target = system->voices[static_cast<std::size_t>(voice)];
    target.clip = clip;
    target.cursor = 0;
    target.gain = EffectiveGain();
    target.pitch = pitch;
    target.loop = loop;
    target.playing = true;
    target.paused = false;
    // Uses the same frame counter that the system passes to the backend's EndFrame.
    target.startFrame = GetEngine().Time().FrameCount();
}

void AudioSource::Pause() {
    if (system == nullptr) return;
    AudioSystem::Lock lock(system->Backend());
    Voice& target = system->voices[static_cast<std::size_t>(voice)];
    // Only a playing voice is marked paused, so pausing a stopped source has no effect.
    if (target.playing) target.paused = true;
}

void AudioSource::UnPause() {
    if (system == nullptr) return;
    AudioSystem::Lock lock(system->Backend());
    system->voices[static_cast<std::size_t>(voice)].paused = false;
}

void AudioSource::Stop() {
    if (system == nullptr) return;
    AudioSystem::Lock lock(system->Backend());
    Voice& target = system->voices[static_cast<std::size_t>(voice)];
    // The voice stays claimed, and the next Play uses it again.
    target.playing = false;
    target.paused = false;
    target.cursor = 0;
}

bool AudioSource::IsPlaying() const {
    if (system == nullptr) return false;
    AudioSystem::Lock lock(system->Backend());
    const Voice& target = system->voices[static_cast<std::size_t>(voice)];
    return target.playing && !target.paused;
}

bool AudioSource::IsPaused() const {
    if (system == nullptr) return false;
    AudioSystem::Lock lock(system->Backend());
    const Voice& target = system->voices[static_cast<std::size_t>(voice)];
    return target.playing && target.paused;
}

float AudioSource::Time() const {
    if (system == nullptr || !clip) return 0.0f;
    AudioSystem::Lock lock(system->Backend());
    const Voice& target = system->voices[static_cast<std::size_t>(voice)];
    // The cursor counts sample frames at the clip's own rate: 22050 at 44100 Hz is 0.5 s.
    return static_cast<float>(target.cursor / clip->Frequency());
}

void AudioSource::SetTime(float seconds) {
    if (system == nullptr || !clip || std::isnan(seconds)) return;
    // On a clip of 1.5 s at 44100 Hz, 2 s would be frame 88200 and is clamped to 66150; negative
    // times go to 0.
    const double frames =
        std::clamp(static_cast<double>(seconds) * clip->Frequency(), 0.0, static_cast<double>(clip->SampleFrames()));
    AudioSystem::Lock lock(system->Backend());
    system->voices[static_cast<std::size_t>(voice)].cursor = frames;
}

}  // namespace Platform::Engine

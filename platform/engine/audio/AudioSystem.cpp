/*
 * Owns the voices that sources play through and hands them to a replaceable backend. Voices and
 * owners are parallel lists, and a source holds its index into both. Freed entries are kept for
 * reuse and not erased, so the indexes held by other sources stay valid. Once a frame, OnFrame
 * copies the settings of playing sources into their voices and then lets the backend end the
 * frame.
 */
#include "platform/engine/audio/AudioSystem.h"

#include <exception>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/audio/AudioSource.h"

namespace Platform::Engine {

AudioSystem::AudioSystem(Engine& engine) : engine(engine), backend(std::make_unique<NullAudioBackend>()) {
    backend->Attach(voices);
    engine.Schedule(*this, FramePhase::LastPostLateUpdate);
}

AudioSystem::~AudioSystem() {
    // Detached first, while the voices it was attached to still exist.
    backend->Detach();
    for (AudioSource* owner : owners) {
        if (owner != nullptr) {
            // Sources may outlive the system: with the pointer cleared, their calls return early
            // and their destructors skip Free.
            owner->system = nullptr;
            owner->voice = -1;
        }
    }
}

AudioSystem& AudioSystem::Of(Engine& engine) {
    if (auto* found = engine.Find<AudioSystem>()) return *found;
    auto created = std::make_shared<AudioSystem>(engine);
    // Taken before the move below empties the shared pointer.
    AudioSystem& result = *created;
    engine.Attach<AudioSystem>(std::move(created));
    return result;
}

AudioSystem& AudioSystem::Current() {
    return Of(Engine::RequireCurrent());
}

void AudioSystem::SetBackend(std::unique_ptr<IAudioBackend> replacement) {
    // Null selects the null backend, so the backend pointer can be used everywhere without a
    // check.
    if (!replacement) replacement = std::make_unique<NullAudioBackend>();
    // The old backend lets go of the voices before the new one is attached to the same list.
    backend->Detach();
    backend = std::move(replacement);
    backend->Attach(voices);
    NotifyConfigurationChanged(Device::Changed);
}

void AudioSystem::NotifyConfigurationChanged(Device device) {
    const bool deviceWasChanged = device == Device::Changed;
    try {
        configurationChanged.Raise(deviceWasChanged);
    } catch (...) {
        // An exception from a subscriber is logged here, so it does not break off the frame or the
        // backend change that raised the event.
        engine.Log().Unhandled(std::current_exception());
    }
}

std::size_t AudioSystem::PlayingCount() const {
    Lock lock(*backend);
    std::size_t count = 0;
    for (const Voice& voice : voices) count += voice.inUse && voice.playing && !voice.paused ? 1 : 0;
    return count;
}

int AudioSystem::Claim(AudioSource& source) {
    Lock lock(*backend);
    int index;
    if (!freeVoices.empty()) {
        index = freeVoices.back();
        freeVoices.pop_back();
    } else {
        index = static_cast<int>(voices.size());
        voices.emplace_back();
        // Grows together with the voices, so that one index fits both lists.
        owners.push_back(nullptr);
    }
    voices[static_cast<std::size_t>(index)] = Voice{};
    voices[static_cast<std::size_t>(index)].inUse = true;
    owners[static_cast<std::size_t>(index)] = &source;
    return index;
}

void AudioSystem::Free(int index) {
    Lock lock(*backend);
    // A fresh voice also lets go of the clip the old one held.
    voices[static_cast<std::size_t>(index)] = Voice{};
    owners[static_cast<std::size_t>(index)] = nullptr;
    freeVoices.push_back(index);
}

void AudioSystem::OnFrame(const EngineTime& time) {
    bool changed;
    {
        // The lock ends with this block, before subscribers are notified, so they do not run while
        // it is held.
        Lock lock(*backend);
        for (std::size_t i = 0; i < voices.size(); ++i) {
            Voice& voice = voices[i];
            if (!voice.inUse || !voice.playing) continue;
            // A voice in use has an owner, since Claim and Free set both under the lock.
            const AudioSource& source = *owners[i];
            // Read anew each frame because a mixer level can change without the source being told.
            voice.gain = source.EffectiveGain();
            voice.pitch = source.Pitch();
            voice.loop = source.Loop();
        }
        changed = backend->EndFrame(voices, time.UnscaledDeltaTime(), time.FrameCount());
    }
    if (changed) NotifyConfigurationChanged(Device::Changed);
}

}  // namespace Platform::Engine

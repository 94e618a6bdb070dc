#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/engine/FrameWaiter.h"
#include "platform/engine/audio/IAudioBackend.h"
#include "platform/engine/audio/Voice.h"
#include "platform/reactive/Event.h"

namespace Platform::Engine {

class AudioSource;
class Engine;

// The engine's audio: the voices of every audio source and the back end
// they go to (nothing in headless runs, a device on the desktop). One per
// engine, attached on first use (Of). At the end of every frame it brings
// the voices up to date (group levels, pitch) and lets the back end move on.
//
// The audio configuration event is raised when the output changed (the back
// end replaced, a lost device opened again, or on request); the mixer levels
// set by code should then be applied again.
class AudioSystem final : private FrameWaiter {
public:
    explicit AudioSystem(Engine& engine);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    static AudioSystem& Of(Engine& engine);
    // Of the current engine; InvalidOperationException when there is none.
    static AudioSystem& Current();

    // Null selects the headless back end. Sounds that were playing go on in
    // the new one; the configuration event is raised with true.
    void SetBackend(std::unique_ptr<IAudioBackend> backend);
    IAudioBackend& Backend() const { return *backend; }

    // The argument says whether the output device changed.
    Reactive::Event<bool>& OnAudioConfigurationChanged() { return configurationChanged; }
    // Whether a configuration change came with another output device.
    enum class Device : bool { Same, Changed };
    // Raises the event (true for Device::Changed); a listener's error is
    // logged and the rest still hear it.
    void NotifyConfigurationChanged(Device device);

    // Sources playing, paused ones not counted.
    std::size_t PlayingCount() const;
    // Sources that hold a voice.
    std::size_t VoiceCount() const { return voices.size() - freeVoices.size(); }

private:
    friend class AudioSource;

    class Lock {
    public:
        explicit Lock(IAudioBackend& backend) : backend(backend) { backend.Lock(); }
        ~Lock() { backend.Unlock(); }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        IAudioBackend& backend;
    };

    int Claim(AudioSource& source);
    void Free(int voice);
    void OnFrame(const EngineTime& time) override;
    void OnEngineDestroyed() override {}

    Engine& engine;
    std::unique_ptr<IAudioBackend> backend;
    std::vector<Voice> voices;
    std::vector<AudioSource*> owners;  // main thread only, beside each voice
    std::vector<int> freeVoices;
    Reactive::Event<bool> configurationChanged;
};

}  // namespace Platform::Engine

#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/engine/FrameWaiter.h"
#include "platform/engine/audio/IAudioBackend.h"
#include "platform/engine/audio/Voice.h"
#include "platform/reactive/Event.h"

// Engine audio:
// Engine audio (`platform_engine_audio`, namespace `Platform::Engine`).
// `AudioClip` holds decoded interleaved float samples (WAV: 8/16/24/32-bit
// integer and 32/64-bit float PCM, plain or extensible, decoded by our own
// bounds-checked `DecodeWav`); as an asset ("AudioClip", `file` below the sound
// folder given to `RegisterAudioKinds`, or a silent `length`) a missing or
// unreadable file is a warning and a silent clip of length 0. `AudioMixer`
// ("AudioMixer", `exposedParameters`) holds named float parameters in dB;
// `AudioMixerGroup` ("AudioMixerGroup": `mixer`, `parent`, `volumeParameter`)
// takes its level from one of them; a group's gain is the product of its own
// and its parents' gains, and -80 dB or less is silence. `AudioSource` is a
// component (clip, volume 0..1, pitch -3..3, loop, output group; `Play`,
// `Pause`, `UnPause`, `Stop`, `IsPlaying`, `Time`); disabling it stops it,
// playing it while inactive warns "Can not play a disabled audio source".
//
// `AudioSystem::Of(engine)` owns one `Voice` per source that has played and an
// `IAudioBackend`. At the last post-late-update phase of every frame it copies
// gains (volume x group gain), pitch and loop into the voices and lets the back
// end move on. Source calls change their voice at once under the back end's
// lock, so `IsPlaying`/`Time` answer immediately. `OnAudioConfigurationChanged()`
// (`Event<bool>`) is raised when the back end is replaced, a lost device is
// opened again, or on `NotifyConfigurationChanged`.
//
// - `NullAudioBackend` (the default, headless): voices advance by the frame's
//   unscaled time x pitch, not counting the frame they started in (the delay
//   rule), so a 1 s clip played in frame N ends at the first frame end where the
//   frame times since N reach 1 s.
// - `SdlAudioBackend` (`platform_engine_audio_sdl`, links SDL2; the folder's
//   CMake skips it when SDL2 is absent): one float device, 48 kHz stereo
//   preferred; its callback runs `MixVoices` (linear resampling, mono to every
//   channel) under the device lock and clamps the sum. A stopped device is
//   reopened at a frame end (retried every 3 s) and reported as a configuration
//   change. `InstallSdlAudio(engine)` sets it up and returns false (the null
//   back end stays, with a warning) when no device opens. Sources are not
//   spatialised: the position moves the object only.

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

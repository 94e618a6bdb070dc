#include "platform/engine/audio/sdl/SdlAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "platform/engine/Engine.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/audio/AudioSystem.h"

namespace Platform::Engine {

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(EngineLog& log) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log.Warning(std::string("No audio output, sounds are silent: ") + SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend(log));
    if (!backend->OpenDevice()) {
        log.Warning(std::string("No audio output, sounds are silent: ") + SDL_GetError());
        backend.reset();
    }
    return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
    CloseDevice();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioBackend::OpenDevice() {
    SDL_AudioSpec wanted{};
    wanted.freq = 48000;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    wanted.callback = &SdlAudioBackend::Callback;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // The rate and channels may follow the device; the format stays ours so
    // the mix needs no conversion of its own.
    device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained,
                                 SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device == 0) return false;
    frequency = obtained.freq;
    channels = obtained.channels;
    SDL_PauseAudioDevice(device, 0);
    return true;
}

void SdlAudioBackend::CloseDevice() {
    if (device != 0) SDL_CloseAudioDevice(device);
    device = 0;
}

void SdlAudioBackend::Attach(std::vector<Voice>& attached) {
    Lock();
    voices = &attached;
    Unlock();
}

void SdlAudioBackend::Detach() {
    Lock();
    voices = nullptr;
    Unlock();
}

void SdlAudioBackend::Lock() {
    if (device != 0) SDL_LockAudioDevice(device);
}

void SdlAudioBackend::Unlock() {
    if (device != 0) SDL_UnlockAudioDevice(device);
}

bool SdlAudioBackend::EndFrame(std::span<Voice>, double seconds, std::int64_t) {
    if (device != 0 && SDL_GetAudioDeviceStatus(device) != SDL_AUDIO_STOPPED) return false;
    // Without a device, asking the system for one every frame would stall
    // the frames; ask again every few seconds.
    if (device == 0) {
        sinceLastAttempt += seconds;
        if (sinceLastAttempt < RetrySeconds) return false;
    }
    sinceLastAttempt = 0;
    // Called under our own lock: the lost device is closed and a new one
    // taken without it (a closed device needs no lock; the new one is not
    // yet locked, and Unlock must find it locked).
    const std::uint32_t lost = device;
    device = 0;
    if (lost != 0) {
        SDL_UnlockAudioDevice(lost);
        SDL_CloseAudioDevice(lost);
    }
    if (!OpenDevice()) {
        if (!warnedLost)
            log.Warning(std::string("The audio output was lost and could not be opened again: ") + SDL_GetError());
        warnedLost = true;
        return false;
    }
    SDL_LockAudioDevice(device);
    warnedLost = false;
    return true;
}

void SdlAudioBackend::Callback(void* self, std::uint8_t* stream, int length) {
    auto& backend = *static_cast<SdlAudioBackend*>(self);
    auto* out = reinterpret_cast<float*>(stream);
    const int samples = length / static_cast<int>(sizeof(float));
    std::fill(out, out + samples, 0.0f);
    if (backend.voices == nullptr) return;
    MixVoices(*backend.voices, out, samples / backend.channels, backend.channels, backend.frequency);
    for (int i = 0; i < samples; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

bool InstallSdlAudio(Engine& engine) {
    std::unique_ptr<SdlAudioBackend> backend = SdlAudioBackend::Open(engine.Log());
    if (!backend) return false;
    AudioSystem::Of(engine).SetBackend(std::move(backend));
    return true;
}

}  // namespace Platform::Engine

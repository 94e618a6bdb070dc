#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/audio/IAudioBackend.h"

namespace Platform::Engine {

class Engine;
class EngineLog;

// The desktop output: one SDL audio device in float stereo, whose callback
// mixes the audio system's voices (under the device lock) and limits the sum
// to [-1, 1]. When the device is lost (unplugged, the server gone) the back
// end opens the default device again at the end of a frame and reports the
// change, so the audio system raises its configuration event.
class SdlAudioBackend final : public IAudioBackend {
public:
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    // Opens the default output device; null (with the reason as a warning on
    // `log`) when there is none, so the caller keeps the headless back end.
    static std::unique_ptr<SdlAudioBackend> Open(EngineLog& log);

    std::string_view Name() const override { return "sdl"; }
    void Attach(std::vector<Voice>& voices) override;
    void Detach() override;
    void Lock() override;
    void Unlock() override;
    bool EndFrame(std::span<Voice> voices, double seconds, std::int64_t frame) override;

    int OutputFrequency() const { return frequency; }
    int OutputChannels() const { return channels; }

private:
    SdlAudioBackend(EngineLog& log) : log(log) {}
    bool OpenDevice();
    void CloseDevice();
    static void Callback(void* self, std::uint8_t* stream, int length);

    EngineLog& log;
    std::uint32_t device = 0;
    int frequency = 48000;
    int channels = 2;
    std::vector<Voice>* voices = nullptr;
    static constexpr double RetrySeconds = 3.0;
    double sinceLastAttempt = 0;
    bool warnedLost = false;
};

// Gives the engine's audio system the desktop output when a device opens;
// returns whether it did.
bool InstallSdlAudio(Engine& engine);

}  // namespace Platform::Engine

#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/engine/audio/Voice.h"

namespace Platform::Engine {

// Where the voices of the audio system go: nowhere (headless) or a device.
class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;

    virtual std::string_view Name() const = 0;

    // The system hands over its voices when it starts using the back end and
    // takes them back (Detach) before it stops; the vector changes only under
    // the lock.
    virtual void Attach(std::vector<Voice>& voices) = 0;
    virtual void Detach() = 0;

    // Guards the voices against the back end's own thread, if it has one.
    virtual void Lock() {}
    virtual void Unlock() {}

    // Once per frame, at the end of the frame, under the lock, after the
    // voices have taken the frame's changes. `seconds` is the frame's
    // unscaled time. Returns true when the output's configuration changed
    // (a device lost and opened again).
    virtual bool EndFrame(std::span<Voice> voices, double seconds, std::int64_t frame) = 0;
};

// The back end of headless runs: nothing is heard, but every voice plays on
// the frame clock, so a test sees what plays and for how long. A voice
// started in a frame is not moved on by that frame (the project's delay
// rule): a sound of length L started in frame N ends at the first frame end
// at which the frame times since frame N reach L.
class NullAudioBackend final : public IAudioBackend {
public:
    std::string_view Name() const override { return "null"; }
    void Attach(std::vector<Voice>&) override {}
    void Detach() override {}
    bool EndFrame(std::span<Voice> voices, double seconds, std::int64_t frame) override {
        for (Voice& voice : voices) {
            if (voice.startFrame < frame) AdvanceVoice(voice, seconds);
        }
        return false;
    }
};

}  // namespace Platform::Engine

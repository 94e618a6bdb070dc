#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/engine/audio/AudioClip.h"

namespace Platform::Engine {

// One playing sound as the output sees it. The audio system owns the voices
// and writes them on the main thread under the back end's lock; a back end
// with a device thread reads them and moves their cursors under the same
// lock. The clip is only read there, never copied or released.
struct Voice {
    std::shared_ptr<const AudioClip> clip;
    double cursor = 0;  // in sample frames of the clip
    float gain = 0;     // the source's volume times its output group's gain
    float pitch = 1;    // playback rate; 0 or less holds the sound where it is
    bool loop = false;
    bool playing = false;  // started and not yet stopped or ended
    bool paused = false;
    std::int64_t startFrame = 0;  // the engine frame in which it was started
    bool inUse = false;           // held by a source
};

// Moves a voice on by `seconds` of output: a voice that is not looping stops
// at the end of its clip (its cursor back at 0); a looping one wraps.
void AdvanceVoice(Voice& voice, double seconds);

// Adds every audible voice into `out` (interleaved, `channels` channels at
// `outputRate`) and moves the voices on by that many frames. Mono clips go to
// every channel; a clip with more channels than the output gives the first
// ones. Resampling is linear. The sum is left unclipped; the caller limits it.
void MixVoices(std::span<Voice> voices, float* out, int frames, int channels, int outputRate);

}  // namespace Platform::Engine

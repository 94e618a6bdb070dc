/*
 * Moves playback cursors through clips, either by elapsed time alone (AdvanceVoice) or while
 * summing samples into an output buffer (MixVoices). Both skip voices that are stopped, paused,
 * without a clip or not at a positive pitch, and both end a voice through Finish. Neither takes a
 * lock, so the caller must hold the one guarding the voices.
 */
#include "platform/engine/audio/Voice.h"

#include <algorithm>
#include <cmath>

namespace Platform::Engine {

namespace {

void Finish(Voice& voice) {
    voice.playing = false;
    voice.paused = false;
    voice.cursor = 0;
}

}  // namespace

void AdvanceVoice(Voice& voice, double seconds) {
    if (!voice.playing || voice.paused || !voice.clip || !(voice.pitch > 0.0f)) return;
    const double frames = static_cast<double>(voice.clip->SampleFrames());
    if (frames <= 0) {
        Finish(voice);
        return;
    }
    voice.cursor += seconds * voice.clip->Frequency() * voice.pitch;
    if (voice.cursor < frames) return;
    if (voice.loop) {
        // Keeps the overshoot and copes with several laps in one step: cursor 250 in a 100-frame
        // clip becomes 50.
        voice.cursor = std::fmod(voice.cursor, frames);
    } else {
        Finish(voice);
    }
}

void MixVoices(std::span<Voice> voices, float* out, int frames, int channels, int outputRate) {
    for (Voice& voice : voices) {
        if (!voice.playing || voice.paused || !voice.clip || !(voice.pitch > 0.0f)) continue;
        const AudioClip& clip = *voice.clip;
        const std::int64_t length = clip.SampleFrames();
        if (length <= 0) {
            Finish(voice);
            continue;
        }
        const int clipChannels = clip.Channels();
        const float* samples = clip.Samples().data();
        // Clip frames per output frame: a 24000 Hz clip at pitch 1 into 48000 Hz output steps by
        // 0.5.
        const double step = static_cast<double>(clip.Frequency()) * voice.pitch / outputRate;
        const float gain = voice.gain;
        double cursor = voice.cursor;
        for (int frame = 0; frame < frames; ++frame) {
            const auto index = static_cast<std::int64_t>(cursor);
            const float fraction = static_cast<float>(cursor - static_cast<double>(index));
            std::int64_t nextIndex = index + 1;
            // The last frame has no successor: a loop blends into frame 0, a one-shot holds its
            // final sample.
            if (nextIndex >= length) nextIndex = voice.loop ? 0 : index;
            const float* a = samples + index * clipChannels;
            const float* b = samples + nextIndex * clipChannels;
            // A silent voice skips the mixing but still advances and can end.
            if (gain > 0.0f) {
                float* target = out + static_cast<std::ptrdiff_t>(frame) * channels;
                for (int channel = 0; channel < channels; ++channel) {
                    const int source = clipChannels == 1 ? 0 : std::min(channel, clipChannels - 1);
                    const float value = a[source] + (b[source] - a[source]) * fraction;
                    target[channel] += value * gain;
                }
            }
            cursor += step;
            if (cursor >= static_cast<double>(length)) {
                if (!voice.loop) {
                    Finish(voice);
                    break;
                }
                cursor = std::fmod(cursor, static_cast<double>(length));
            }
        }
        // Finish has already rewound an ended voice; writing the local cursor back would undo
        // that.
        if (voice.playing) voice.cursor = cursor;
    }
}

}  // namespace Platform::Engine

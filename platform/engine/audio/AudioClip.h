#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/assets/Asset.h"

namespace Platform::Engine {

class EngineLog;

// A sound held decoded in memory: interleaved float samples, a channel count
// and a sample rate. Clips are shared and never change once made (a clip
// authored as an asset takes its samples when its load completes).
//
// As an asset (kind "AudioClip") a clip names a WAV file below the sound
// folder the kind was registered with ("file": "sfx/click.wav"); a missing
// or unreadable file is a warning on the engine's log and the clip stays
// silent, with a length of 0, so a bad file never stops the game. A clip
// with no file may give a "length" in seconds: silence of that length, for
// data that times sounds without any to hear.
class AudioClip : public Assets::Asset {
public:
    AudioClip() = default;
    // A clip of the given samples (interleaved; a partial last frame is
    // dropped). ArgumentException for channels or frequency below 1.
    AudioClip(std::vector<float> samples, int channels, int frequency);
    // An asset clip whose file paths are below soundRoot.
    explicit AudioClip(std::filesystem::path soundRoot) : soundRoot(std::move(soundRoot)) {}

    static std::shared_ptr<AudioClip> Silent(float lengthSeconds, int frequency = 44100);
    // Decodes a WAV file. Never throws for a bad file: the reason goes to
    // `log` (when given) as a warning and the clip is silent.
    static std::shared_ptr<AudioClip> LoadWav(const std::filesystem::path& file, EngineLog* log);

    // Seconds of sound at the clip's own rate.
    float Length() const { return frequency > 0 ? static_cast<float>(frames) / static_cast<float>(frequency) : 0.0f; }
    int Channels() const { return channels; }
    int Frequency() const { return frequency; }
    std::int64_t SampleFrames() const { return frames; }
    std::span<const float> Samples() const { return samples; }
    // Where the samples came from: the file, or empty.
    const std::filesystem::path& SourceFile() const { return sourceFile; }

    void Read(Assets::FieldReader& reader) override;
    void OnLoaded() override;

private:
    void Assign(std::vector<float> values, int channelCount, int rate);
    void LoadFrom(const std::filesystem::path& file, EngineLog* log);

    std::vector<float> samples;
    int channels = 1;
    int frequency = 44100;
    std::int64_t frames = 0;
    std::filesystem::path sourceFile;

    // Authored fields.
    std::filesystem::path soundRoot;
    std::string file;
    float length = 0;
};

}  // namespace Platform::Engine

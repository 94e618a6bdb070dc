/*
 * Fills clips from given values, generated silence or a decoded WAV file. Each way ends in Assign,
 * which sets samples, channels, rate and frame count together so that they agree. For an asset,
 * Read only takes in the authored fields, and OnLoaded then fills the clip from them. A failure
 * caught while loading a file becomes a warning and leaves the clip empty.
 */
#include "platform/engine/audio/AudioClip.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>

#include "platform/assets/FieldReader.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/audio/WavDecoder.h"
#include "platform/runtime/Exceptions.h"

namespace Platform::Engine {

namespace {

// A sound effect library has no business holding a file this large; refusing
// it keeps a damaged size field or a wrong file from exhausting memory.
constexpr std::uintmax_t MaxFileBytes = 256u * 1024u * 1024u;
// Bounds the memory silence may take: an hour at 44100 Hz is 158,760,000 floats, about 635 MB.
constexpr float MaxSilentSeconds = 3600.0f;

}  // namespace

AudioClip::AudioClip(std::vector<float> values, int channelCount, int rate) {
    // Must be checked before Assign, which divides by the channel count.
    if (channelCount < 1) throw Runtime::ArgumentException("A clip needs at least one channel");
    if (rate < 1) throw Runtime::ArgumentException("A clip needs a positive sample rate");
    Assign(std::move(values), channelCount, rate);
}

std::shared_ptr<AudioClip> AudioClip::Silent(float lengthSeconds, int frequency) {
    // The negated comparison also refuses NaN, for which every ordered comparison is false.
    if (!(lengthSeconds >= 0.0f) || lengthSeconds > MaxSilentSeconds)
        throw Runtime::ArgumentOutOfRangeException("A silent clip lasts from 0 to 3600 seconds");
    // Rounds to the nearest frame: 0.5 s at 44100 Hz gives 22050. Worked out in double because a
    // float holds whole numbers exactly only up to 16,777,216, about 380 s at that rate.
    const auto count = static_cast<std::size_t>(std::llround(static_cast<double>(lengthSeconds) * frequency));
    return std::make_shared<AudioClip>(std::vector<float>(count, 0.0f), 1, frequency);
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::filesystem::path& file, EngineLog* log) {
    auto clip = std::make_shared<AudioClip>();
    clip->LoadFrom(file, log);
    return clip;
}

void AudioClip::Assign(std::vector<float> values, int channelCount, int rate) {
    channels = channelCount;
    frequency = rate;
    // Cuts off a partial last frame: 7 values in 2 channels become 6, which makes 3 frames.
    values.resize(values.size() - values.size() % static_cast<std::size_t>(channelCount));
    samples = std::move(values);
    frames = static_cast<std::int64_t>(samples.size() / static_cast<std::size_t>(channelCount));
}

void AudioClip::LoadFrom(const std::filesystem::path& path, EngineLog* log) {
    sourceFile = path;
    // Starts from an empty clip, so a failure below leaves silence and not the samples of an
    // earlier load.
    Assign({}, 1, 44100);
    try {
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(path, error);
        if (error) throw Runtime::FileNotFoundException("Could not find the file");
        // Checked before the buffer is allocated, since the buffer takes the file's full size.
        if (size > MaxFileBytes) throw Runtime::FormatException("The file is larger than 256 MB");
        std::ifstream in(path, std::ios::binary);
        if (!in) throw Runtime::IOException("Could not open the file");
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
        in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Fewer bytes than the measured size counts as a failure, so a partly read file is not
        // decoded.
        if (in.gcount() != static_cast<std::streamsize>(bytes.size()))
            throw Runtime::IOException("Could not read the file");
        DecodedWav decoded = DecodeWav(bytes);
        Assign(std::move(decoded.Samples), decoded.Channels, decoded.Frequency);
    } catch (const std::exception& failure) {
        if (log != nullptr) log->Warning("Audio clip '" + path.string() + "' is silent: " + failure.what());
    }
}

void AudioClip::Read(Assets::FieldReader& reader) {
    reader.Read("file", file);
    if (reader.Read("length", length) && (length < 0.0f || length > MaxSilentSeconds))
        reader.Error("length", "must be from 0 to 3600 seconds");
}

void AudioClip::OnLoaded() {
    Engine* engine = Engine::Current();
    // Without a current engine the clip still loads, but a failure is not reported anywhere.
    EngineLog* log = engine != nullptr ? &engine->Log() : nullptr;
    if (!file.empty()) {
        // A file takes precedence over an authored length; if it fails to load, the length is not
        // used in its place.
        LoadFrom(soundRoot / file, log);
    } else {
        Assign(std::vector<float>(static_cast<std::size_t>(std::llround(static_cast<double>(length) * 44100.0)), 0.0f),
               1, 44100);
    }
}

}  // namespace Platform::Engine

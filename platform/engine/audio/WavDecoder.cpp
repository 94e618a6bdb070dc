/*
 * Turns the bytes of a WAV file into interleaved floats. DecodeWav walks the chunks until it has
 * both a format and a data chunk, in either order, checks the format fields, and then converts
 * sample by sample through SampleAt. Integers are assembled byte by byte, lowest first, so neither
 * the host's byte order nor the alignment of the data matters to them. Each rejection goes through
 * Fail, which throws, so later steps can rely on the earlier checks.
 */
#include "platform/engine/audio/WavDecoder.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/runtime/Exceptions.h"

namespace Platform::Engine {

namespace {

constexpr std::uint16_t FormatPcm = 1;
constexpr std::uint16_t FormatFloat = 3;
constexpr std::uint16_t FormatExtensible = 0xFFFE;
constexpr int MaxChannels = 32;
constexpr std::uint32_t MaxFrequency = 768000;

[[noreturn]] void Fail(const std::string& what) {
    throw Runtime::FormatException("Not a readable WAV file: " + what);
}

std::uint16_t U16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
std::uint32_t U32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// Expects a format and bit depth already checked by DecodeWav: float that is not 32 bits is read
// as 64, and integers fall back to 32.
float SampleAt(const std::uint8_t* p, std::uint16_t format, int bits) {
    if (format == FormatFloat) {
        if (bits == 32) {
            float value;
            std::uint32_t raw = U32(p);
            std::memcpy(&value, &raw, sizeof value);
            return value;
        }
        std::uint64_t raw = U32(p) | (static_cast<std::uint64_t>(U32(p + 4)) << 32);
        double value;
        std::memcpy(&value, &raw, sizeof value);
        return static_cast<float>(value);
    }
    switch (bits) {
        case 8:
            // 8-bit samples are unsigned around 128: 0 gives -1, 128 gives 0 and 255 gives about
            // 0.992.
            return (static_cast<int>(p[0]) - 128) / 128.0f;
        case 16:
            return static_cast<std::int16_t>(U16(p)) / 32768.0f;
        case 24: {
            std::int32_t value = static_cast<std::int32_t>(p[0] | (p[1] << 8) | (p[2] << 16));
            // Extends the sign from bit 23: 0xFFFFFF is 16777215, and taking away 16777216 gives
            // -1.
            if (value & 0x800000) value -= 0x1000000;
            return static_cast<float>(value) / 8388608.0f;
        }
        default:
            return static_cast<float>(static_cast<double>(static_cast<std::int32_t>(U32(p))) / 2147483648.0);
    }
}

}  // namespace

DecodedWav DecodeWav(std::span<const std::uint8_t> bytes) {
    const std::size_t size = bytes.size();
    const std::uint8_t* data = bytes.data();
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
        Fail("no RIFF/WAVE header");

    bool haveFormat = false;
    std::uint16_t format = 0;
    int channels = 0;
    std::uint32_t frequency = 0;
    int bits = 0;
    const std::uint8_t* samples = nullptr;
    std::size_t sampleBytes = 0;

    std::size_t at = 12;
    while (at + 8 <= size) {
        const std::uint8_t* chunk = data + at;
        const std::uint32_t declared = U32(chunk + 4);
        const std::size_t available = size - (at + 8);
        // The declared size is capped by the bytes that remain, so reads within length stay inside
        // the file.
        const std::size_t length = std::min<std::size_t>(declared, available);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            // The fields read below end at byte 16 of the chunk's body.
            if (length < 16) Fail("the format chunk is too short");
            format = U16(chunk + 8);
            channels = U16(chunk + 10);
            frequency = U32(chunk + 12);
            bits = U16(chunk + 22);
            if (format == FormatExtensible) {
                if (length < 40) Fail("the extensible format chunk is too short");
                format = U16(chunk + 32);  // the first two bytes of the sub-format GUID
            }
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            samples = chunk + 8;
            sampleBytes = length;
        }
        if (samples != nullptr && haveFormat) break;
        // Chunks are padded to an even size.
        const std::size_t advance = 8 + static_cast<std::size_t>(declared) + (declared & 1u);
        // Compared with what is left before adding, so the position never passes the end. A
        // declared size of 5 advances by 8 + 5 + 1 = 14 bytes.
        if (advance > size - at) break;
        at += advance;
    }

    if (!haveFormat) Fail("no format chunk");
    if (samples == nullptr) Fail("no data chunk");
    if (format != FormatPcm && format != FormatFloat) Fail("unsupported encoding " + std::to_string(format));
    const bool bitsOk =
        format == FormatPcm ? (bits == 8 || bits == 16 || bits == 24 || bits == 32) : (bits == 32 || bits == 64);
    if (!bitsOk) Fail("unsupported sample size of " + std::to_string(bits) + " bits");
    if (channels < 1 || channels > MaxChannels) Fail("unsupported channel count " + std::to_string(channels));
    // The upper limit also keeps the later cast to int in range.
    if (frequency < 1 || frequency > MaxFrequency) Fail("unsupported sample rate " + std::to_string(frequency));

    const std::size_t sampleSize = static_cast<std::size_t>(bits / 8);
    const std::size_t frameSize = sampleSize * static_cast<std::size_t>(channels);
    // Whole division drops a partial last frame: 10 bytes of 16-bit stereo at 4 bytes a frame give
    // 2 frames, and the last 2 bytes are ignored.
    const std::size_t frames = sampleBytes / frameSize;

    DecodedWav result;
    result.Channels = channels;
    result.Frequency = static_cast<int>(frequency);
    result.Samples.resize(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < result.Samples.size(); ++i) {
        const float value = SampleAt(samples + i * sampleSize, format, bits);
        // Float files may hold anything; a NaN or a spike must not reach the mix.
        result.Samples[i] = value == value ? std::clamp(value, -1.0f, 1.0f) : 0.0f;
    }
    return result;
}

}  // namespace Platform::Engine

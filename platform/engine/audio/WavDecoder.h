#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Platform::Engine {

// A RIFF/WAVE file decoded to interleaved float samples in [-1, 1].
struct DecodedWav {
    std::vector<float> Samples;
    int Channels = 0;
    int Frequency = 0;
};

// Decodes integer PCM of 8, 16, 24 or 32 bits and float PCM of 32 or 64 bits
// (plain or in the extensible layout). Every read is bounds-checked: a file
// that is not such a WAV throws FormatException naming what is wrong. A data
// chunk that claims more bytes than the file holds is read as far as it goes,
// in whole frames, since truncated recordings are common and still playable.
DecodedWav DecodeWav(std::span<const std::uint8_t> bytes);

}  // namespace Platform::Engine

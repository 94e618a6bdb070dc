/*
 * Builds small WAV files in memory and checks what DecodeWav makes of them, then checks
 * AudioClip::LoadWav over files on disk. The byte helpers feed Wav, which lays out a whole file,
 * and the tests vary its arguments or damage its result. DecodeWav throws FormatException for
 * input it cannot use, while LoadWav turns such a failure into a logged warning and a clip of
 * length zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/CaptureLogSink.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/WavDecoder.h"
#include "platform/runtime/Exceptions.h"
#include "tests/platform/engine/EngineTestSupport.h"
#include "tests/platform/engine/persistence/TemporaryFolder.h"

namespace {

using namespace Platform::Engine;

// Writes the low byte first, as WAV stores its numbers. Only the low 16 bits of v are kept, so
// 0x1FFFE gives FE FF.
void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
// The low half goes first, which keeps the whole number little-endian: 44100 is 0xAC44 and becomes
// 44 AC 00 00.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}
void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
    // One byte at a time: GCC 12 at -O2 misreads a 4-byte range insert as an
    // overflow (-Wstringop-overflow).
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

// A WAV file of the given encoding around raw sample bytes.
std::vector<std::uint8_t> Wav(std::uint16_t format, int bits, int channels, std::uint32_t rate,
                              const std::vector<std::uint8_t>& data, bool extensible = false,
                              std::uint32_t declaredDataSize = 0xFFFFFFFF) {
    // The format chunk's tag lands at byte 24: 12 bytes of RIFF header, 8 of LIST header and 4 of
    // LIST content. A test below patches the tag at that offset, so a change to anything before it
    // must move that offset too.
    std::vector<std::uint8_t> out;
    PutTag(out, "RIFF");
    Put32(out, 0);  // readers must not rely on the RIFF size
    PutTag(out, "WAVE");
    PutTag(out, "LIST");  // an unrelated chunk of odd size, padded
    // The size says 3 although 4 bytes follow, because RIFF pads chunks to an even length without
    // counting the pad. A reader that skips just 3 bytes misses the next tag.
    Put32(out, 3);
    out.insert(out.end(), {'a', 'b', 'c', 0});
    PutTag(out, "fmt ");
    // 40 is the 16 basic bytes plus the 24 of the extensible branch: 2 + 2 + 4 + 2 + 14.
    Put32(out, extensible ? 40 : 16);
    Put16(out, extensible ? 0xFFFE : format);
    Put16(out, static_cast<std::uint32_t>(channels));
    Put32(out, rate);
    // Bytes per second, then bytes per frame: 16-bit stereo at 44100 gives 176400 and 4.
    Put32(out, rate * static_cast<std::uint32_t>(channels * bits / 8));
    Put16(out, static_cast<std::uint32_t>(channels * bits / 8));
    Put16(out, static_cast<std::uint32_t>(bits));
    if (extensible) {
        Put16(out, 22);
        Put16(out, static_cast<std::uint32_t>(bits));
        Put32(out, 0);
        Put16(out, format);  // the sub-format GUID starts with the encoding
        out.insert(out.end(), 14, 0);
    }
    PutTag(out, "data");
    // The default 0xFFFFFFFF stands for the real size of data. Any other value is written as
    // given, so a header can claim more bytes than follow.
    Put32(out, declaredDataSize == 0xFFFFFFFF ? static_cast<std::uint32_t>(data.size()) : declaredDataSize);
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

// Copies the bit pattern with memcpy, since reading a float through an integer pointer is
// undefined behaviour. NaN passes through as well.
std::vector<std::uint8_t> FloatBytes(std::initializer_list<float> values) {
    std::vector<std::uint8_t> out;
    for (float v : values) {
        std::uint32_t raw;
        std::memcpy(&raw, &v, sizeof raw);
        Put32(out, raw);
    }
    return out;
}

// Each row encodes 0, one half and -1. 8-bit samples are unsigned around 128, so 192 gives (192 -
// 128) / 128 = 0.5. The wider integers are signed: 0x4000 / 32768 = 0.5 and 0x8000 is -32768,
// hence -1.
TEST(WavDecoder, DecodesEveryEncodingToTheSameSamples) {
    const struct {
        const char* name;
        std::vector<std::uint8_t> file;
    } cases[] = {
        {"8-bit", Wav(1, 8, 1, 8000, {128, 192, 0})},
        {"16-bit", Wav(1, 16, 1, 8000, {0, 0, 0x00, 0x40, 0x00, 0x80})},
        {"24-bit", Wav(1, 24, 1, 8000, {0, 0, 0, 0, 0, 0x40, 0, 0, 0x80})},
        {"32-bit", Wav(1, 32, 1, 8000, {0, 0, 0, 0, 0, 0, 0, 0x40, 0, 0, 0, 0x80})},
        {"float", Wav(3, 32, 1, 8000, FloatBytes({0.0f, 0.5f, -1.0f}))},
        {"extensible 16-bit", Wav(1, 16, 1, 8000, {0, 0, 0x00, 0x40, 0x00, 0x80}, true)},
    };
    for (const auto& entry : cases) {
        const DecodedWav wav = DecodeWav(entry.file);
        EXPECT_EQ(wav.Channels, 1) << entry.name;
        EXPECT_EQ(wav.Frequency, 8000) << entry.name;
        // Must stop the test on a mismatch, because the lines below index three samples.
        ASSERT_EQ(wav.Samples.size(), 3u) << entry.name;
        EXPECT_FLOAT_EQ(wav.Samples[0], 0.0f) << entry.name;
        EXPECT_FLOAT_EQ(wav.Samples[1], 0.5f) << entry.name;
        EXPECT_FLOAT_EQ(wav.Samples[2], -1.0f) << entry.name;
    }
}

TEST(WavDecoder, ReadsATruncatedDataChunkInWholeFramesAndTamesWildFloats) {
    // Stereo 16-bit claiming 100 bytes but holding 2 frames and a half.
    const DecodedWav truncated = DecodeWav(Wav(1, 16, 2, 44100, {0, 0x40, 0, 0xC0, 0, 0, 0, 0, 1, 2}, false, 100));
    EXPECT_EQ(truncated.Channels, 2);
    // A frame takes 4 bytes here, so the 10 bytes present hold 2 whole frames, or 4 samples; the
    // last 2 bytes are dropped.
    EXPECT_EQ(truncated.Samples.size(), 4u);

    const DecodedWav wild = DecodeWav(Wav(3, 32, 1, 44100, FloatBytes({3.0f, std::nanf("")})));
    // Values beyond full scale are clamped, 3.0 to 1.0, and NaN becomes silence.
    EXPECT_EQ(wild.Samples, (std::vector<float>{1.0f, 0.0f}));
}

TEST(WavDecoder, RefusesWhatIsNotAPlayableWav) {
    auto noFormat = Wav(1, 16, 1, 8000, {0, 0});
    std::memcpy(noFormat.data() + 24, "junk", 4);  // the format chunk's tag
    const struct {
        const char* name;
        std::vector<std::uint8_t> file;
    } cases[] = {
        {"empty", {}},
        {"not RIFF", {'O', 'g', 'g', 'S', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}},
        {"no format chunk", noFormat},
        {"compressed", Wav(2, 4, 1, 8000, {0, 0})},
        {"12-bit", Wav(1, 12, 1, 8000, {0, 0})},
        {"no channels", Wav(1, 16, 0, 8000, {0, 0})},
        {"no rate", Wav(1, 16, 1, 0, {0, 0})},
    };
    for (const auto& entry : cases) {
        EXPECT_THROW(DecodeWav(entry.file), Platform::Runtime::FormatException) << entry.name;
    }
    // A header cut short inside the chunk list.
    auto cut = Wav(1, 16, 1, 8000, {0, 0});
    // Byte 30 falls inside the format chunk's size field, which spans bytes 28 to 31.
    cut.resize(30);
    EXPECT_THROW(DecodeWav(cut), Platform::Runtime::FormatException);
}

TEST(AudioClip, AMissingOrCorruptFileIsAWarningAndASilentClip) {
    Testing::EngineFixture fixture;
    Testing::TemporaryFolder folder;
    Testing::TemporaryFolder::Write(folder / "bad.wav", "RIFF....WAVEnothing here");
    // 50 mono frames at 100 per second last the 0.5 seconds expected below.
    const auto good = Wav(1, 16, 1, 100, std::vector<std::uint8_t>(2 * 50, 0));
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // LoadWav opens the file.
    std::ofstream(folder / "good.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(good.data()), static_cast<std::streamsize>(good.size()));

    const auto missing = AudioClip::LoadWav(folder / "missing.wav", &fixture.engine.Log());
    const auto corrupt = AudioClip::LoadWav(folder / "bad.wav", &fixture.engine.Log());
    const auto loaded = AudioClip::LoadWav(folder / "good.wav", &fixture.engine.Log());

    EXPECT_EQ(missing->Length(), 0.0f);
    EXPECT_EQ(corrupt->Length(), 0.0f);
    EXPECT_FLOAT_EQ(loaded->Length(), 0.5f);
    // One entry each for the missing and the corrupt file, in load order; the good file adds none.
    ASSERT_EQ(fixture.log->Entries().size(), 2u);
    EXPECT_EQ(fixture.log->Entries()[0].Level, LogLevel::Warning);
    EXPECT_NE(fixture.log->Entries()[0].Message.find("missing.wav' is silent"), std::string::npos);
    EXPECT_NE(fixture.log->Entries()[1].Message.find("bad.wav' is silent: Not a readable WAV file"), std::string::npos);
}

}  // namespace

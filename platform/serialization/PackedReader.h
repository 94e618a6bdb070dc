#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Platform::Serialization {

// Reads the packed record format from a span of bytes it does not own.
//
// Every read is checked against the bytes left: a length, count or size
// taken from the input is validated before anything is skipped or
// allocated, and every failure is a PackedFormatException naming the
// offset, the records being read and what was expected. After a failure the
// reader is left where it failed; it is meant for one read of one input.
class PackedReader {
public:
    // Deeper nesting of records is refused as hostile input.
    static constexpr size_t MaxDepth = 64;

    explicit PackedReader(std::span<const uint8_t> bytes) : bytes(bytes) {}

    size_t Position() const { return position; }
    size_t Remaining() const { return bytes.size() - position; }
    bool AtEnd() const { return position == bytes.size(); }

    uint8_t ReadByte() {
        Require(1, "a byte");
        return bytes[position++];
    }
    uint8_t PeekByte(std::string_view what) const {
        Require(1, what);
        return bytes[position];
    }
    std::span<const uint8_t> ReadBytes(size_t count, std::string_view what = "bytes") {
        Require(count, what);
        const auto result = bytes.subspan(position, count);
        position += count;
        return result;
    }
    void Skip(size_t count, std::string_view what = "a skipped member") { ReadBytes(count, what); }

    template <class T>
    requires std::is_arithmetic_v<T> &&(!std::is_same_v<T, bool>)T
        ReadLittleEndian(std::string_view what = "a number") {
        Require(sizeof(T), what);
        uint8_t raw[sizeof(T)];
        std::memcpy(raw, bytes.data() + position, sizeof(T));
        if constexpr (std::endian::native == std::endian::big) {
            for (size_t i = 0; i < sizeof(T) / 2; ++i) std::swap(raw[i], raw[sizeof(T) - 1 - i]);
        }
        position += sizeof(T);
        T value;
        std::memcpy(&value, raw, sizeof(T));
        return value;
    }

    // Any byte but 0 is true.
    bool ReadBool() { return ReadByte() != 0; }
    int16_t ReadInt16() { return ReadLittleEndian<int16_t>("an int16"); }
    int32_t ReadInt32() { return ReadLittleEndian<int32_t>("an int32"); }
    int64_t ReadInt64() { return ReadLittleEndian<int64_t>("an int64"); }
    float ReadFloat() { return ReadLittleEndian<float>("a float32"); }
    double ReadDouble() { return ReadLittleEndian<double>("a float64"); }

    // Accepts every tag of the format (0x80 to 0x87); a value outside the
    // int32 range is an error.
    int32_t ReadVarint();

    // A string in the UTF-8 form or the UTF-16 form; nullopt for the null
    // header. UTF-16 text is converted to UTF-8 (an unpaired surrogate
    // becomes U+FFFD).
    std::optional<std::string> ReadString();
    // Consumes the next string if it is the null header -1.
    bool TryReadNullString() { return TryReadNullHeader("a string header"); }

    // A collection's int32 count: -1 for null, otherwise checked to fit in
    // the bytes left when each element takes at least minElementSize bytes.
    int32_t ReadCollectionCount(size_t minElementSize, std::string_view what);
    // Consumes the next collection if its count is the null count -1.
    bool TryReadNullCollection() { return TryReadNullHeader("the count of a collection"); }

    // Consumes the next record if it is the missing record 255.
    bool TryReadNullRecord();

    // Record frames. BeginRecord reads the member count and every member
    // length of a record that is not null; EndRecord skips the members
    // past the known ones by their lengths.
    struct RecordFrame {
        int memberCount;
        size_t lengthsStart;
    };
    RecordFrame BeginRecord(const std::type_info& recordType);
    int32_t MemberLength(const RecordFrame& frame, int member) const {
        return memberLengths[frame.lengthsStart + static_cast<size_t>(member)];
    }
    void EndRecord(const RecordFrame& frame, int knownMembers);

    // Throws a PackedFormatException for the current position.
    [[noreturn]] void Fail(std::string_view message) const { FailAt(position, message); }
    [[noreturn]] void FailAt(size_t offset, std::string_view message) const;

private:
    bool TryReadNullHeader(std::string_view what);
    void Require(size_t count, std::string_view what) const {
        if (count > Remaining()) FailShort(count, what);
    }
    [[noreturn]] void FailShort(size_t count, std::string_view what) const;

    std::span<const uint8_t> bytes;
    size_t position = 0;
    std::vector<int32_t> memberLengths;
    std::vector<const std::type_info*> openRecords;
};

}  // namespace Platform::Serialization

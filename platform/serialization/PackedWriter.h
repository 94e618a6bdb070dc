#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Platform::Serialization {

// Appends the packed record format to a growing byte buffer: little-endian
// leaves, variable-length integers, strings in their UTF-8 form, and record
// frames (member count, one length per member, the members).
//
// A writer is reusable: Clear() keeps the buffer's capacity, so writing the
// same shape of data again allocates nothing.
class PackedWriter {
public:
    // Nested records deeper than this are refused, which also stops a record
    // graph with a cycle from recursing without end.
    static constexpr size_t MaxDepth = 64;
    // 255 marks a missing record, and counts from 250 on are kept free.
    static constexpr int MaxMemberCount = 249;

    PackedWriter() = default;

    void Clear();
    std::span<const uint8_t> Bytes() const { return {buffer.data(), size}; }
    size_t Size() const { return size; }
    // Hands over the written bytes and leaves the writer empty.
    std::vector<uint8_t> TakeBytes();

    void WriteByte(uint8_t value) { *Extend(1) = value; }
    void WriteBytes(std::span<const uint8_t> bytes) {
        if (!bytes.empty()) std::memcpy(Extend(bytes.size()), bytes.data(), bytes.size());
    }

    // Any integer or floating-point type, as its little-endian bytes.
    template <class T>
    requires std::is_arithmetic_v<T> &&(!std::is_same_v<T, bool>)void WriteLittleEndian(T value) {
        uint8_t* out = Extend(sizeof(T));
        std::memcpy(out, &value, sizeof(T));
        if constexpr (std::endian::native == std::endian::big) {
            for (size_t i = 0; i < sizeof(T) / 2; ++i) std::swap(out[i], out[sizeof(T) - 1 - i]);
        }
    }

    void WriteBool(bool value) { WriteByte(value ? 1 : 0); }
    void WriteInt16(int16_t value) { WriteLittleEndian(value); }
    void WriteInt32(int32_t value) { WriteLittleEndian(value); }
    void WriteInt64(int64_t value) { WriteLittleEndian(value); }
    void WriteFloat(float value) { WriteLittleEndian(value); }
    void WriteDouble(double value) { WriteLittleEndian(value); }

    // 1 byte for -120..127, then tag 0x86 + int8, 0x84 + int16, 0x82 + int32.
    void WriteVarint(int32_t value);
    static size_t VarintSize(int32_t value);

    // Empty text is the header 0; other text is the complement of its UTF-8
    // byte count, its UTF-16 length, then the UTF-8 bytes.
    void WriteString(std::string_view text);
    // The header -1.
    void WriteNullString() { WriteInt32(-1); }
    // The record header 255.
    void WriteNullRecord() { WriteByte(255); }

    // Record frames. Between BeginRecord and EndRecord every member is either
    // written between BeginMember and EndMember or written empty; the member
    // lengths are measured from the bytes written.
    void BeginRecord(int memberCount);
    size_t BeginMember() const { return size; }
    void EndMember(size_t memberStart);
    void WriteEmptyMember();
    void EndRecord();

    // For a record of fixed-size members: the whole header at once, with no
    // measuring. The members follow with the plain writes.
    void WriteRecordHeader(std::span<const int32_t> memberLengths);

private:
    struct OpenRecord {
        size_t headerStart;
        size_t lengthsStart;
        int memberCount;
    };

    // Room for n more bytes at the end; returns where they go.
    uint8_t* Extend(size_t count) {
        if (buffer.size() - size < count) Grow(count);
        uint8_t* out = buffer.data() + size;
        size += count;
        return out;
    }
    void Grow(size_t count);

    // The bytes written are the first `size` of the buffer; the rest is room
    // kept from earlier writes.
    std::vector<uint8_t> buffer;
    size_t size = 0;
    std::vector<OpenRecord> openRecords;
    std::vector<int32_t> memberLengths;
};

}  // namespace Platform::Serialization

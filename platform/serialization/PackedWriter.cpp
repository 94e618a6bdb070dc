/*
 * Appends encoded values to one buffer, where `size` marks the end of the written bytes and the
 * vector's own size is the room available. BeginRecord remembers where a record starts and
 * reserves a short header, each member then appends its bytes and stacks its length, and EndRecord
 * goes back to fill the header in. Nested records share the single stack of lengths, so a record
 * must be ended before the member of the outer record that contains it.
 */
#include "platform/serialization/PackedWriter.h"

#include <algorithm>
#include <limits>
#include <string>

#include "platform/runtime/Exceptions.h"

namespace Platform::Serialization {

namespace {

// The number of UTF-16 code units of UTF-8 text: one per sequence, two for
// the four-byte sequences that become surrogate pairs.
int64_t Utf16Length(std::string_view text) {
    int64_t units = 0;
    size_t i = 0;
    // Plain ASCII, eight bytes at a time: one unit per byte.
    for (; i + 8 <= text.size(); i += 8) {
        uint64_t word;
        std::memcpy(&word, text.data() + i, 8);
        // The mask tests the top bit of all eight bytes, so byte order does not matter. Breaking
        // leaves `i` at this word, and the loop below counts it byte by byte.
        if ((word & 0x8080808080808080ULL) != 0) break;
        units += 8;
    }
    for (const char c : text.substr(i)) {
        const auto byte = static_cast<uint8_t>(c);
        // Continuation bytes (10xxxxxx) add nothing. The bytes C3 A9 give 1 unit, and F0 9F 98 80
        // gives 2, both from its lead byte.
        if ((byte & 0xC0) != 0x80) ++units;
        if (byte >= 0xF0) ++units;
    }
    return units;
}

// Returns the position after the last byte put. The caller provides the room, up to 5 bytes, and
// the branches must agree with VarintSize, because EndRecord sizes the header with it.
uint8_t* PutVarint(uint8_t* out, int32_t value) {
    auto put = [&out](auto field) {
        std::memcpy(out, &field, sizeof(field));
        if constexpr (std::endian::native == std::endian::big) {
            for (size_t i = 0; i < sizeof(field) / 2; ++i) std::swap(out[i], out[sizeof(field) - 1 - i]);
        }
        out += sizeof(field);
    };
    // As signed bytes, -128 to -121 are 0x80 to 0x87, the range of the tags, so those values need
    // a tag themselves: -121 becomes 86 87. 200 does not fit an int8 and becomes 84 C8 00.
    if (value >= -120 && value <= 127) {
        put(static_cast<int8_t>(value));
    } else if (value >= -128 && value <= -121) {
        *out++ = 0x86;
        put(static_cast<int8_t>(value));
    } else if (value >= -32768 && value <= 32767) {
        *out++ = 0x84;
        put(static_cast<int16_t>(value));
    } else {
        *out++ = 0x82;
        put(value);
    }
    return out;
}

}  // namespace

void PackedWriter::Grow(size_t count) {
    // Doubling keeps repeated small appends cheap, and `size + count` covers one large write: with
    // 256 bytes of room, 250 written and 400 wanted, the result is 650. Resizing may move the
    // buffer, so pointers from an earlier Extend become invalid.
    buffer.resize(std::max({buffer.size() * 2, size + count, size_t{256}}));
}

void PackedWriter::Clear() {
    size = 0;
    openRecords.clear();
    memberLengths.clear();
}

std::vector<uint8_t> PackedWriter::TakeBytes() {
    // An open record's header is still only reserved space, so its bytes cannot be read back yet.
    if (!openRecords.empty()) throw Runtime::InvalidOperationException("A packed record is still open");
    buffer.resize(size);
    std::vector<uint8_t> bytes = std::move(buffer);
    // The capacity leaves with the bytes, so the next write allocates again, unlike after Clear().
    buffer = {};
    Clear();
    return bytes;
}

size_t PackedWriter::VarintSize(int32_t value) {
    if (value >= -120 && value <= 127) return 1;
    if (value >= -32768 && value <= 32767) return value >= -128 && value <= -121 ? 2 : 3;
    return 5;
}

void PackedWriter::WriteVarint(int32_t value) {
    uint8_t bytes[5];
    const uint8_t* end = PutVarint(bytes, value);
    WriteBytes(std::span<const uint8_t>(bytes, end));
}

void PackedWriter::WriteString(std::string_view text) {
    if (text.empty()) {
        WriteInt32(0);
        return;
    }
    if (text.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max() - 1)) {
        throw Runtime::ArgumentOutOfRangeException("Text of " + std::to_string(text.size()) +
                                                   " bytes is too long for the packed format");
    }
    // Five bytes of text give the header -6. The shortest text gives -2, which keeps -1 free for
    // null and 0 for empty.
    WriteInt32(~static_cast<int32_t>(text.size()));
    WriteInt32(static_cast<int32_t>(Utf16Length(text)));
    WriteBytes(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

void PackedWriter::BeginRecord(int memberCount) {
    if (memberCount < 0 || memberCount > MaxMemberCount) {
        throw Runtime::ArgumentOutOfRangeException("A packed record cannot have " + std::to_string(memberCount) +
                                                   " members");
    }
    if (openRecords.size() >= MaxDepth) {
        throw Runtime::InvalidOperationException("Packed records nested deeper than " + std::to_string(MaxDepth) +
                                                 " levels (does the record graph have a cycle?)");
    }
    // Pushed before Extend advances `size`, so headerStart is the offset of the count byte.
    // Offsets stay valid when the buffer is reallocated.
    openRecords.push_back({size, memberLengths.size(), memberCount});
    // Room for the header as it is when every member is shorter than 128
    // bytes; EndRecord makes more room only for records with longer members.
    Extend(1 + static_cast<size_t>(memberCount));
}

void PackedWriter::EndMember(size_t memberStart) {
    const size_t length = size - memberStart;
    if (length > static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
        throw Runtime::InvalidOperationException("A packed member of " + std::to_string(length) +
                                                 " bytes is too long for the format");
    }
    memberLengths.push_back(static_cast<int32_t>(length));
}

// Takes up a position in the record without any bytes, so the count checked in EndRecord still
// matches.
void PackedWriter::WriteEmptyMember() {
    memberLengths.push_back(0);
}

void PackedWriter::EndRecord() {
    if (openRecords.empty()) throw Runtime::InvalidOperationException("No packed record is open");
    const OpenRecord record = openRecords.back();
    openRecords.pop_back();
    const size_t written = memberLengths.size() - record.lengthsStart;
    if (written != static_cast<size_t>(record.memberCount)) {
        throw Runtime::InvalidOperationException("A packed record of " + std::to_string(record.memberCount) +
                                                 " members was ended after " + std::to_string(written));
    }
    const std::span lengths(memberLengths.data() + record.lengthsStart, written);
    size_t headerSize = 1;
    for (const int32_t length : lengths) headerSize += VarintSize(length);
    const size_t reserved = 1 + written;
    // Every length takes at least one byte, so the header never shrinks. Lengths 5 and 300 need 1
    // + 1 + 3 = 5 bytes against 3 reserved, and the body moves up by 2.
    if (headerSize > reserved) {
        // Move the members up to make room for the longer lengths.
        const size_t bodyStart = record.headerStart + reserved;
        // Measured before Extend, which advances `size`. The addresses for the move are taken
        // after it, because it may reallocate, and the two ranges can overlap, hence memmove.
        const size_t bodySize = size - bodyStart;
        Extend(headerSize - reserved);
        std::memmove(buffer.data() + record.headerStart + headerSize, buffer.data() + bodyStart, bodySize);
    }
    uint8_t* out = buffer.data() + record.headerStart;
    *out++ = static_cast<uint8_t>(record.memberCount);
    for (const int32_t length : lengths) out = PutVarint(out, length);
    // Leaves the lengths of the enclosing record on top, ready for its next EndMember.
    memberLengths.resize(record.lengthsStart);
}

// Opens no record, so EndRecord must not be called for it. Nothing compares the lengths with what
// follows: the caller has to write members of exactly these sizes.
void PackedWriter::WriteRecordHeader(std::span<const int32_t> lengths) {
    if (lengths.size() > static_cast<size_t>(MaxMemberCount)) {
        throw Runtime::ArgumentOutOfRangeException("A packed record cannot have " + std::to_string(lengths.size()) +
                                                   " members");
    }
    WriteByte(static_cast<uint8_t>(lengths.size()));
    for (const int32_t length : lengths) WriteVarint(length);
}

}  // namespace Platform::Serialization

/*
 * Stores a time stamp as 16 fixed bytes and writes the entry count that precedes a collection. The
 * time stamp's two functions mirror each other field by field, so order and widths must change in
 * both together. Bad input surfaces as a reader failure, an oversized collection as an argument
 * exception.
 */
#include "platform/serialization/PackedFormatter.h"

#include <limits>
#include <string>

#include "platform/runtime/Exceptions.h"

namespace Platform::Serialization {

namespace {
constexpr uint64_t DateKindBits = uint64_t{3} << 62;
constexpr size_t DateTimeOffsetPadding = 6;
}  // namespace

void PackedFormatter<Runtime::DateTimeOffset>::Write(PackedWriter& writer, const Runtime::DateTimeOffset& value) {
    writer.WriteInt64(value.UtcTicks());
    writer.WriteInt16(static_cast<int16_t>(value.OffsetMinutes()));
    static constexpr uint8_t padding[DateTimeOffsetPadding] = {};
    writer.WriteBytes(padding);
}

void PackedFormatter<Runtime::DateTimeOffset>::Read(PackedReader& reader, Runtime::DateTimeOffset& value) {
    // Kept because all 16 bytes are consumed before the range check, and the error should point at
    // the first of them.
    const size_t start = reader.Position();
    const auto stored = static_cast<uint64_t>(reader.ReadLittleEndian<int64_t>("the instant of a time stamp"));
    const int16_t offsetMinutes = reader.ReadLittleEndian<int16_t>("the offset of a time stamp");
    reader.Skip(DateTimeOffsetPadding, "the padding of a time stamp");
    // Clearing the two top bits leaves at most 2^62 - 1, so the signed cast cannot go negative.
    const auto utcTicks = static_cast<int64_t>(stored & ~DateKindBits);
    try {
        value = Runtime::DateTimeOffset::FromUtcTicks(utcTicks, offsetMinutes);
    } catch (const Runtime::ArgumentException&) {
        reader.FailAt(start, "the time stamp of " + std::to_string(utcTicks) + " UTC ticks at an offset of " +
                                 std::to_string(offsetMinutes) + " minutes is out of range");
    }
}

}  // namespace Platform::Serialization

namespace Platform::Serialization::detail {

// Checks before narrowing: 2147483648 would otherwise be stored as a negative count. Nothing has
// been written when this throws.
void WriteCollectionCount(PackedWriter& writer, size_t count) {
    if (count > static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
        throw Runtime::ArgumentOutOfRangeException("A collection of " + std::to_string(count) +
                                                   " entries is too large for the packed format");
    }
    writer.WriteInt32(static_cast<int32_t>(count));
}

}  // namespace Platform::Serialization::detail

#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/serialization/PackedFormatException.h"
#include "platform/serialization/PackedFormatter.h"
#include "platform/serialization/PackedReader.h"
#include "platform/serialization/PackedRecord.h"
#include "platform/serialization/PackedWriter.h"

namespace Platform::Serialization {

// Whole-buffer entry points of the packed format. Nothing is added before or
// after the value; bytes after it are left unread.

// The bytes of a value (a record, a holder of one, a collection or a leaf).
template <class T>
std::vector<uint8_t> ToPackedBytes(const T& value) {
    PackedWriter writer;
    WritePackedValue(writer, value);
    return writer.TakeBytes();
}

// Reads into an existing value: members the bytes leave out keep the values
// it holds. Throws PackedFormatException for bytes that cannot be read.
template <class T>
void ReadPackedBytes(std::span<const uint8_t> bytes, T& value) {
    PackedReader reader(bytes);
    ReadPackedValue(reader, value);
}

// Reads a new value, starting from its default.
template <class T>
T FromPackedBytes(std::span<const uint8_t> bytes) {
    T value{};
    ReadPackedBytes(bytes, value);
    return value;
}

}  // namespace Platform::Serialization

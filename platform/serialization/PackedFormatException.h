#pragma once

#include <cstddef>
#include <string>

#include "platform/runtime/Exceptions.h"

namespace Platform::Serialization {

// Packed bytes that cannot be read: truncated, corrupt or hostile input. The
// message says what was being read, at which byte offset and inside which
// records, e.g. "Packed data is corrupt at offset 17 (in Game::SaveData >
// Game::MetaSaveData): the data ends inside an int32 (4 bytes needed, 2 left)".
class PackedFormatException : public Platform::Runtime::FormatException {
public:
    PackedFormatException(const std::string& message, size_t offset)
        : Platform::Runtime::FormatException(message), offset(offset) {}

    // Byte offset from the start of the input at which reading failed.
    size_t Offset() const { return offset; }

private:
    size_t offset;
};

}  // namespace Platform::Serialization

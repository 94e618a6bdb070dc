#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/serialization/PackedFormatException.h"
#include "platform/serialization/PackedFormatter.h"
#include "platform/serialization/PackedReader.h"
#include "platform/serialization/PackedRecord.h"
#include "platform/serialization/PackedWriter.h"

// The packed record format:
// - Records declare their members once, in file order, and that list drives
//   writing and reading:
//
//       struct LevelSaveData {
//           int32_t Level = 0;
//           static constexpr auto PackedMembers() { return Members(&LevelSaveData::Level); }
//           void OnDeserialized();                 // optional, runs after every read
//           static constexpr bool PackedReadReplaces = true;  // optional, see below
//       };
//
//   `Reserved` holds a retired position (written with length 0). A record that
//   is held through a base class derives from `PackedRecord<Self>` (or
//   `PackedRecord<Self, BaseRecord>`) and is then written by its run-time type
//   through `IPackedRecord`. Other types get a `PackedFormatter<T>`
//   specialisation (see `PackedFormatter.h`; `PackedBigNumber` has a hand-written one).
// - Encodings: records as count + varint lengths + members (255 = missing);
//   strings in the UTF-8 form (UTF-16 accepted on read); `std::vector`, `std::map`
//   and `std::unordered_map` as an int32 count (-1 = null) and the elements (a
//   map entry is key then value); `Platform::Collections::SlotOrderedDictionary`
//   the same way, in its slot order (so a save's bytes follow from the play, not
//   from hashing), read back with a duplicate key an error. A
//   `Runtime::DateTimeOffset` is 16 bytes: int64 UTC ticks (the two top kind
//   bits written 0, ignored on read), int16 offset minutes, 6 zero bytes
//   (ignored on read); a stored value out of range is a format error.
//   Nullable holders: `std::optional`,
//   `std::shared_ptr`, `std::unique_ptr`. A plain `std::string` or collection
//   reads a stored null as empty; hold an optional where null and empty differ.
// - Reading is version tolerant: members with length 0 or beyond the stored
//   count keep their starting value (the default, or what the target held);
//   extra stored members are skipped by length. A holder of a record that
//   declares `PackedReadReplaces` gets a new object (started from the old
//   values); otherwise the held object is changed in place.
// - Bad input: every read is bounds-checked; negative lengths and counts are
//   rejected; a collection count must fit the bytes left at its elements'
//   minimum size before anything is reserved; duplicate map keys and nesting
//   deeper than 64 records are errors. Every failure is a
//   `Platform::Serialization::PackedFormatException` (a `FormatException`)
//   whose message names the offset, the records being read and what was
//   expected. Bytes after the value are left unread.
// - Writing measures each member in place: the header is reserved at one byte
//   per member and widened (one move of the record's body) only when a member is
//   128 bytes or longer. A reused `PackedWriter` allocates nothing.
// - Fuzzing: `tests/platform/serialization/PackedFuzzTests.cpp` runs fixed-seed
//   random and mutated inputs in every build; `fuzz/` has a libFuzzer target
//   (clang, option `CRAGWIGHT_FUZZ`; how to run it is in `fuzz/CMakeLists.txt`).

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

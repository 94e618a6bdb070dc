/*
 * Decodes packed bytes from one moving position into integers, strings, counts and record frames,
 * checking stored sizes before they are used. Open records share two stacks, one of their types
 * for error messages and one of their member lengths, which BeginRecord extends and EndRecord cuts
 * back. Records must therefore be closed innermost first. Broken input ends in FailAt, which
 * throws with a byte offset.
 */
#include "platform/serialization/PackedReader.h"

#include <limits>

#include "platform/runtime/TypeName.h"
#include "platform/serialization/PackedFormatException.h"

namespace Platform::Serialization {

namespace {

constexpr int64_t Int32Min = std::numeric_limits<int32_t>::min();
constexpr int64_t Int32Max = std::numeric_limits<int32_t>::max();

// Puts the top bits in a lead byte that tells the sequence length, then six bits in each following
// byte. For example 0x20AC takes the three-byte branch and gives E2 82 AC.
void AppendUtf8(std::string& text, uint32_t codePoint) {
    if (codePoint < 0x80) {
        text += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        text += static_cast<char>(0xC0 | (codePoint >> 6));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        text += static_cast<char>(0xE0 | (codePoint >> 12));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (codePoint >> 18));
        text += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

// Code units are stored low byte first. Unpaired surrogates do not fail the read; they are
// replaced.
std::string Utf16ToUtf8(std::span<const uint8_t> units) {
    const size_t count = units.size() / 2;
    auto unitAt = [&units](size_t i) { return static_cast<uint32_t>(units[2 * i] | (units[2 * i + 1] << 8)); };
    std::string text;
    text.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const uint32_t unit = unitAt(i);
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < count) {
            const uint32_t next = unitAt(i + 1);
            if (next >= 0xDC00 && next <= 0xDFFF) {
                // Each half of a pair carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) +
                // 0x200 = 0x1F600. The extra increment steps over the second half.
                AppendUtf8(text, 0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00));
                ++i;
                continue;
            }
        }
        // A surrogate without its partner has no valid UTF-8 form, so it becomes U+FFFD. The unit
        // after it is still decoded on its own.
        AppendUtf8(text, unit >= 0xD800 && unit <= 0xDFFF ? 0xFFFD : unit);
    }
    return text;
}

}  // namespace

// A first byte from -120 to 127 is the value itself; the eight lower ones, 0x80 to 0x87, tell the
// width and sign of the integer that follows. For example 85 2C 01 is a uint16 holding 300.
int32_t PackedReader::ReadVarint() {
    const size_t start = position;
    const auto first = static_cast<int8_t>(PeekByte("a variable-length integer"));
    ++position;
    if (first >= -120) return first;
    int64_t value = 0;
    switch (static_cast<uint8_t>(first)) {
        case 0x87:
            value = ReadLittleEndian<uint8_t>("a variable-length integer");
            break;
        case 0x86:
            value = ReadLittleEndian<int8_t>("a variable-length integer");
            break;
        case 0x85:
            value = ReadLittleEndian<uint16_t>("a variable-length integer");
            break;
        case 0x84:
            value = ReadLittleEndian<int16_t>("a variable-length integer");
            break;
        case 0x83:
            value = ReadLittleEndian<uint32_t>("a variable-length integer");
            break;
        case 0x82:
            value = ReadLittleEndian<int32_t>("a variable-length integer");
            break;
        case 0x81: {
            const auto wide = ReadLittleEndian<uint64_t>("a variable-length integer");
            // Compared while still unsigned, because 2^64 - 1 cast to int64 would be -1 and pass
            // the range check below.
            if (wide > static_cast<uint64_t>(Int32Max)) {
                FailAt(start, "the variable-length integer " + std::to_string(wide) + " is outside the int32 range");
            }
            value = static_cast<int64_t>(wide);
            break;
        }
        default:
            value = ReadLittleEndian<int64_t>("a variable-length integer");
            break;  // 0x80
    }
    if (value < Int32Min || value > Int32Max) {
        FailAt(start, "the variable-length integer " + std::to_string(value) + " is outside the int32 range");
    }
    return static_cast<int32_t>(value);
}

// The header picks the form: -1 is null, 0 is empty, a positive number counts UTF-16 units, and
// any other negative is the bitwise complement of a UTF-8 byte count. A header of -6 thus means 5
// bytes.
std::optional<std::string> PackedReader::ReadString() {
    const size_t start = position;
    const int32_t header = ReadLittleEndian<int32_t>("a string header");
    if (header == -1) return std::nullopt;
    if (header == 0) return std::string();
    if (header > 0) {
        // Widened before doubling, since twice a large header would overflow int32.
        const auto units = ReadBytes(2 * static_cast<size_t>(header), "the UTF-16 code units of a string");
        return Utf16ToUtf8(units);
    }
    const size_t byteCount = static_cast<size_t>(~header);
    // Sits between the header and the text, so it must be consumed although byteCount alone sizes
    // the result.
    const int32_t utf16Length = ReadLittleEndian<int32_t>("the UTF-16 length of a string");
    if (utf16Length < 0) FailAt(start, "a string has the negative UTF-16 length " + std::to_string(utf16Length));
    const auto utf8 = ReadBytes(byteCount, "the UTF-8 bytes of a string");
    return std::string(reinterpret_cast<const char*>(utf8.data()), utf8.size());
}

// Consumes the four bytes only when they are the null marker; otherwise it steps back so the
// value's own read sees its header again.
bool PackedReader::TryReadNullHeader(std::string_view what) {
    if (ReadLittleEndian<int32_t>(what) == -1) return true;
    position -= sizeof(int32_t);
    return false;
}

int32_t PackedReader::ReadCollectionCount(size_t minElementSize, std::string_view what) {
    const size_t start = position;
    const int32_t count = ReadLittleEndian<int32_t>("the count of a collection");
    if (count == -1) return -1;
    if (count < 0) FailAt(start, std::string(what) + " has the negative count " + std::to_string(count));
    // Refuses an impossible count before callers reserve memory for it: 1000 entries of at least 4
    // bytes cannot fit in 100 remaining bytes. The product is taken in 64 bits so it cannot wrap.
    if (static_cast<uint64_t>(count) * minElementSize > Remaining()) {
        FailAt(start, std::string(what) + " of " + std::to_string(count) + " entries cannot fit in the " +
                          std::to_string(Remaining()) + " bytes left");
    }
    return count;
}

bool PackedReader::TryReadNullRecord() {
    if (PeekByte("a record header") != 255) return false;
    ++position;
    return true;
}

// The lengths of all members stand together before the first member's bytes, so they are read here
// in one go. The frame remembers where this record's lengths start in the shared stack, as nested
// records append theirs behind them.
PackedReader::RecordFrame PackedReader::BeginRecord(const std::type_info& recordType) {
    if (openRecords.size() >= MaxDepth) {
        Fail("records are nested deeper than " + std::to_string(MaxDepth) + " levels");
    }
    const size_t start = position;
    const uint8_t count = ReadByte();
    if (count == 255) FailAt(start, "a missing record where a record must be present");
    // Pushed before the lengths are read, so a failure in one of them already names this record.
    openRecords.push_back(&recordType);
    const RecordFrame frame{count, memberLengths.size()};
    for (int member = 0; member < count; ++member) {
        const size_t lengthStart = position;
        const int32_t length = ReadVarint();
        if (length < 0) {
            FailAt(lengthStart,
                   "member " + std::to_string(member) + " has the negative length " + std::to_string(length));
        }
        memberLengths.push_back(length);
    }
    return frame;
}

// Lets data with more members than the type lists still be read: with 5 stored and 3 known,
// members 3 and 4 are skipped by length. With fewer stored, the loop does not run.
void PackedReader::EndRecord(const RecordFrame& frame, int knownMembers) {
    for (int member = knownMembers; member < frame.memberCount; ++member) {
        Skip(static_cast<size_t>(MemberLength(frame, member)), "an unknown member");
    }
    memberLengths.resize(frame.lengthsStart);
    openRecords.pop_back();
}

// Takes the offset separately from the current position, so callers can point at the start of a
// bad item they have already read past. Open records are listed outermost first.
void PackedReader::FailAt(size_t offset, std::string_view message) const {
    std::string text = "Packed data is corrupt at offset " + std::to_string(offset);
    if (!openRecords.empty()) {
        text += " (in ";
        for (size_t i = 0; i < openRecords.size(); ++i) {
            if (i > 0) text += " > ";
            text += Runtime::FullNameOf(*openRecords[i]);
        }
        text += ")";
    }
    text += ": ";
    text += message;
    throw PackedFormatException(text, offset);
}

// Expects the item's full size, not the shortfall: 4 with 2 bytes left reads "4 bytes needed, 2
// left".
void PackedReader::FailShort(size_t count, std::string_view what) const {
    Fail("the data ends inside " + std::string(what) + " (" + std::to_string(count) + " bytes needed, " +
         std::to_string(Remaining()) + " left)");
}

}  // namespace Platform::Serialization

#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/serialization/PackedFormatter.h"
#include "platform/serialization/PackedReader.h"
#include "platform/serialization/PackedWriter.h"
#include "toolkit/big_numbers/BigNumber.h"

namespace Halvex::BigNumbers {

// The saved form of a BigNumber: its two fields exactly as they were, so a
// save holds what the game held. Eleven bytes: member count 2, lengths 4 and
// 4, the float32 coefficient and the int32 exponent, little-endian.
//
// Save records hold it as std::shared_ptr<PackedBigNumber> where it may be
// missing (the byte 255); reading into a held one replaces it with a new
// object rather than changing the one others may share.
class PackedBigNumber {
public:
    float Coefficient = 0.0f;
    int32_t Exponent = 0;

    // (0, 0): where a read into nothing starts.
    PackedBigNumber() = default;
    // Stores both unchanged; nothing is normalised.
    PackedBigNumber(float coefficient, int32_t exponent) : Coefficient(coefficient), Exponent(exponent) {}

    static constexpr bool PackedReadReplaces = true;
    static constexpr size_t PackedSize = 11;

    // Appends the record, or the byte 255 for a null one.
    static void Serialize(Platform::Serialization::PackedWriter& writer, const PackedBigNumber* value);
    // Reads one record into the holder: 255 makes it null; otherwise a new
    // record starting from the held values (or (0, 0)), with every present
    // member read by its type and members past the second skipped.
    static void Deserialize(Platform::Serialization::PackedReader& reader, std::shared_ptr<PackedBigNumber>& value);

    // Reads the members of a record that is not null into this one.
    void ReadMembers(Platform::Serialization::PackedReader& reader);

    friend bool operator==(const PackedBigNumber&, const PackedBigNumber&) = default;
};

// The raw fields, unchanged.
PackedBigNumber ToPackedBigNumber(BigNumber bigNumber);
// Through the normalising constructor: a stored pair that is not normalised
// comes back normalised.
BigNumber ToBigNumber(const PackedBigNumber& record);
// Throws NullReferenceException for a missing record.
BigNumber ToBigNumber(const std::shared_ptr<PackedBigNumber>& record);

}  // namespace Halvex::BigNumbers

// Hand-written, since the lengths are constants: nothing is measured and the
// two fields go out in one 8-byte step.
template <>
struct Platform::Serialization::PackedFormatter<Halvex::BigNumbers::PackedBigNumber> {
    using Record = Halvex::BigNumbers::PackedBigNumber;
    static constexpr size_t MinSize = 1;
    static void Write(PackedWriter& writer, const Record& value) { Record::Serialize(writer, &value); }
    // A missing record held by value reads as (0, 0).
    static void Read(PackedReader& reader, Record& value) {
        if (reader.TryReadNullRecord()) {
            value = Record();
            return;
        }
        value.ReadMembers(reader);
    }
    static void WriteNull(PackedWriter& writer) { writer.WriteNullRecord(); }
    static bool TryReadNull(PackedReader& reader) { return reader.TryReadNullRecord(); }
};

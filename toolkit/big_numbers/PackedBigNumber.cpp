/*
 * Writes and reads the saved record of a big number and converts between that record and
 * BigNumber. Packing copies the fields raw, while unpacking normalises them.
 */
#include "toolkit/big_numbers/PackedBigNumber.h"

#include <bit>
#include <cstring>

#include "platform/runtime/Exceptions.h"

namespace Halvex::BigNumbers {

using Platform::Serialization::PackedFormatter;
using Platform::Serialization::PackedReader;
using Platform::Serialization::PackedWriter;

void PackedBigNumber::Serialize(PackedWriter& writer, const PackedBigNumber* value) {
    if (value == nullptr) {
        writer.WriteNullRecord();
        return;
    }
    // The member count, then the byte length of each member; with the 8 bytes of fields this makes
    // PackedSize, 11.
    static constexpr uint8_t header[3] = {2, 4, 4};
    writer.WriteBytes(header);
    uint8_t fields[8];
    // On a little-endian machine the fields already have the saved byte order, so they are copied
    // as they are.
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(fields, &value->Coefficient, 4);
        std::memcpy(fields + 4, &value->Exponent, 4);
        writer.WriteBytes(fields);
    } else {
        writer.WriteFloat(value->Coefficient);
        writer.WriteInt32(value->Exponent);
    }
}

void PackedBigNumber::Deserialize(PackedReader& reader, std::shared_ptr<PackedBigNumber>& value) {
    PackedFormatter<std::shared_ptr<PackedBigNumber>>::Read(reader, value);
}

void PackedBigNumber::ReadMembers(PackedReader& reader) {
    const PackedReader::RecordFrame frame = reader.BeginRecord(typeid(PackedBigNumber));
    // A member that is absent or has length 0 keeps its current value: a record with one member
    // changes Coefficient and leaves Exponent alone. The order of the reads must match the order
    // of writing.
    if (frame.memberCount >= 1 && reader.MemberLength(frame, 0) != 0) Coefficient = reader.ReadFloat();
    if (frame.memberCount >= 2 && reader.MemberLength(frame, 1) != 0) Exponent = reader.ReadInt32();
    reader.EndRecord(frame, 2);
}

PackedBigNumber ToPackedBigNumber(BigNumber bigNumber) {
    return PackedBigNumber(bigNumber.Coefficient, bigNumber.Exponent);
}

BigNumber ToBigNumber(const PackedBigNumber& record) {
    // A stored (1500, 0) comes back as (1.5, 1).
    return BigNumber(record.Coefficient, record.Exponent);
}

BigNumber ToBigNumber(const std::shared_ptr<PackedBigNumber>& record) {
    if (!record) throw Platform::Runtime::NullReferenceException("The packed big number is missing");
    return ToBigNumber(*record);
}

}  // namespace Halvex::BigNumbers

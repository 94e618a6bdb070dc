#pragma once

#include "platform/serialization/IPackedRecord.h"
#include "platform/serialization/PackedFormatter.h"

namespace Platform::Serialization {

// The base of a record that is written by its run-time type. Derived lists
// its members with a static PackedMembers() (see PackedMembers.h), and a
// record derived from another record names it as Base:
//
//     class SaveData : public PackedRecord<SaveData> { ... };
//     class ExtendedSaveData : public PackedRecord<ExtendedSaveData, SaveData> { ... };
//
// Records that are never held through a base class need no base at all: a
// type with PackedMembers() is a record by itself, written by its static
// type without a virtual call.
template <class Derived, class Base = IPackedRecord>
class PackedRecord : public Base {
public:
    using Base::Base;

    void WritePacked(PackedWriter& writer) const override {
        PackedRecordMembers<Derived>::Write(writer, static_cast<const Derived&>(*this));
    }
    void ReadPacked(PackedReader& reader) override {
        PackedRecordMembers<Derived>::Read(reader, static_cast<Derived&>(*this));
    }
};

}  // namespace Platform::Serialization

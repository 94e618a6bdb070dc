#pragma once

#include "platform/runtime/Object.h"

namespace Platform::Serialization {

class PackedWriter;
class PackedReader;

// A record written by its run-time type: holders of a base record (and the
// whole-file writer) reach the writer of the object's actual class. Derive
// records from PackedRecord<Self> rather than from this directly.
class IPackedRecord : public virtual Platform::Runtime::Object {
public:
    // The whole record: member count, lengths, members.
    virtual void WritePacked(PackedWriter& writer) const = 0;
    // Reads a record (not the missing-record byte) into this object.
    virtual void ReadPacked(PackedReader& reader) = 0;
};

}  // namespace Platform::Serialization

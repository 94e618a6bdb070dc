#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/serialization/JsonFwd.h"

namespace Halvex::Cragwight::Saving::SaveJson {

using Platform::Serialization::Json;

// The leaves of the save's JSON form, read strictly: the JSON comes from the
// cloud, so a value of another type, an integer out of range or a fraction
// where an integer belongs is a FormatException naming the member's path
// ("MetaSaveData.SessionCount: expected an integer, got string"), never a
// silent conversion.

// "MetaSaveData.SessionCount", or the name alone at the root.
std::string MemberPath(std::string_view parent, std::string_view name);

[[noreturn]] void ThrowAt(std::string_view path, const std::string& what);

bool ReadBool(const Json& value, std::string_view path);
// A JSON integer, or a number with no fraction (some back ends return every
// number as a float), within the int32 range.
std::int32_t ReadInt32(const Json& value, std::string_view path);
// Numbers, and the texts "NaN", "Infinity" and "-Infinity" that WriteDouble
// writes for the values JSON has no number for.
double ReadDouble(const Json& value, std::string_view path);
// As ReadDouble; a finite value beyond the float range is refused.
float ReadFloat(const Json& value, std::string_view path);
std::string ReadString(const Json& value, std::string_view path);
// Null is none.
std::optional<std::string> ReadOptionalString(const Json& value, std::string_view path);

// A number, or one of the three texts for NaN and the infinities (JSON has no
// number for them, and a writer would otherwise put a null that the cloud
// then drops).
Json WriteDouble(double value);
// Null for none.
Json WriteOptionalString(const std::optional<std::string>& value);

// The members of one JSON object. Members the cloud drops (null values,
// objects and lists left empty) are read with the Optional forms, for which
// a missing member keeps the target's value; every other member is
// required.
class ObjectReader {
public:
    // FormatException when the value is not an object.
    ObjectReader(const Json& value, std::string path);

    const std::string& Path() const { return path; }
    std::string PathOf(std::string_view name) const { return MemberPath(path, name); }

    // The member; FormatException "<path>: missing" when absent.
    const Json& Required(std::string_view name) const;
    // The member, or null when absent.
    const Json* Optional(std::string_view name) const;

private:
    const Json& value;
    std::string path;
};

}  // namespace Halvex::Cragwight::Saving::SaveJson

/*
 * Turns a packed big number into a two-member JSON object and back through the shared leaf
 * readers, so a missing, mistyped or out-of-range member fails with its own path.
 */
#include "game/save_records/json/PackedBigNumberJson.h"

#include <string>

#include "platform/serialization/JsonText.h"

namespace Halvex::Cragwight::Saving::SaveJson {

Json WritePackedBigNumber(const BigNumbers::PackedBigNumber& value) {
    Json json = Json::object();
    // A NaN or infinite coefficient goes out as text, which ReadFloat turns back.
    json["Coefficient"] = WriteDouble(value.Coefficient);
    json["Exponent"] = value.Exponent;
    return json;
}

BigNumbers::PackedBigNumber ReadPackedBigNumber(const Json& value, std::string_view path) {
    const ObjectReader members(value, std::string(path));
    return BigNumbers::PackedBigNumber(ReadFloat(members.Required("Coefficient"), members.PathOf("Coefficient")),
                                       ReadInt32(members.Required("Exponent"), members.PathOf("Exponent")));
}

}  // namespace Halvex::Cragwight::Saving::SaveJson

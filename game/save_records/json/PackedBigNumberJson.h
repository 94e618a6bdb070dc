#pragma once

#include <string_view>

#include "game/save_records/json/SaveJsonValues.h"
#include "toolkit/big_numbers/PackedBigNumber.h"

namespace Halvex::Cragwight::Saving::SaveJson {

// {"Coefficient": 1.5, "Exponent": 1}: the two raw fields, as the file holds
// them; both are required when read.
Json WritePackedBigNumber(const BigNumbers::PackedBigNumber& value);
BigNumbers::PackedBigNumber ReadPackedBigNumber(const Json& value, std::string_view path);

}  // namespace Halvex::Cragwight::Saving::SaveJson

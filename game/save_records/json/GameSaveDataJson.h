#pragma once

#include <string>
#include <string_view>

#include "game/save_records/GameSaveData.h"
#include "game/save_records/json/SaveJsonValues.h"

namespace Halvex::Cragwight::Saving::SaveJson {

// The save's record tree as JSON, the form of its cloud copy: one object per
// record whose keys are the members' names, nested records as nested
// objects, time stamps as round-trip text, dictionaries as objects, big
// numbers as {"Coefficient", "Exponent"}; reserved members are left out.
//
// Reading is strict, since the JSON comes from outside: a member of the
// wrong type, or missing where the cloud cannot have dropped it, is a
// FormatException naming the member's path, and nothing is returned. The
// cloud drops null values and objects left empty, so null strings, empty
// collections and the two records that can be wholly empty (the inventory
// and the level upgrades) may be missing; they read as null, empty and null
// (which CreateIfNull fills). The read hooks of the binary form run here too
// (a new installation id for none, a level below 1 raised to 1).
Json WriteGameSaveData(const GameSaveData& record);
GameSaveData ReadGameSaveData(const Json& value);

// The compact text of WriteGameSaveData.
std::string GameSaveDataToJsonText(const GameSaveData& record);
// Malformed JSON is a FormatException too.
GameSaveData GameSaveDataFromJsonText(std::string_view text);

}  // namespace Halvex::Cragwight::Saving::SaveJson

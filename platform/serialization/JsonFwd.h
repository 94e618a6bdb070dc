#pragma once

// The JSON value type by name only, for headers that pass JSON values around
// without looking into them: including the whole JSON library costs every
// includer its parse time. Include "platform/serialization/JsonText.h" where
// values are built, read or converted.
#include <nlohmann/json_fwd.hpp>

namespace Platform::Serialization {

using Json = nlohmann::json;

}  // namespace Platform::Serialization

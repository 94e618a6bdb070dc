#pragma once

#include "platform/runtime/Object.h"

namespace Platform::Assets {
class FieldReader;
}

namespace Halvex::Cragwight::DayTime {

// The length of the day, the value of the DayTimeConfigReactiveAsset bound
// without a key: {"kind": "DayTimeConfig", "DayDurationSeconds": 60}.
// Required and above 0.
class DayTimeConfig final : public Platform::Runtime::Object {
public:
    // Seconds of scaled game time.
    float DayDurationSeconds = 60;

    void Read(Platform::Assets::FieldReader& reader);
};

}  // namespace Halvex::Cragwight::DayTime

#pragma once

#include "platform/runtime/Object.h"
#include "platform/runtime/TimeSpan.h"

namespace Platform::Assets {
class FieldReader;
}

namespace Halvex::Cragwight::IdleIncome {

// How much time away idle income counts, authored inline as the value of its
// reactive asset:
//   {"kind": "IdleIncomeConfig", "MaxIdleTimeSeconds": 28800, "MinIdleTimeSeconds": 300}
// Time away above the maximum counts as the maximum; below the minimum it
// pays nothing and keeps adding up. Both are required, not negative, and the
// minimum may not exceed the maximum.
class IdleIncomeConfig final : public Platform::Runtime::Object {
public:
    float MaxIdleTimeSeconds = 0;
    float MinIdleTimeSeconds = 0;

    // The two as durations, rounded to whole milliseconds.
    Platform::Runtime::TimeSpan MaxIdleTime() const {
        return Platform::Runtime::TimeSpan::FromSeconds(MaxIdleTimeSeconds);
    }
    Platform::Runtime::TimeSpan MinIdleTime() const {
        return Platform::Runtime::TimeSpan::FromSeconds(MinIdleTimeSeconds);
    }

    void Read(Platform::Assets::FieldReader& reader);
};

}  // namespace Halvex::Cragwight::IdleIncome

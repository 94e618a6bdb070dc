#pragma once

namespace Platform::Assets {
class FieldReader;
}

namespace Platform::Tweening {

// One key of an AnimationCurve: the value at a time and the slopes (value per
// second) at which the curve arrives and leaves. An infinite slope holds the
// value of the key until the next one (a step).
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    friend constexpr bool operator==(const Keyframe&, const Keyframe&) = default;

    // Data files write {"time": 0, "value": 1, "inTangent": 0, "outTangent": 0};
    // time and value are required.
    void Read(Assets::FieldReader& reader);
};

}  // namespace Platform::Tweening

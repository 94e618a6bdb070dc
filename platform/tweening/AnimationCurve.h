#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "platform/tweening/Keyframe.h"

// Curves:
// Curves. `AnimationCurve` (here, for lack of an engine animation layer):
// keys of time, value and in/out tangents, cubic Hermite between keys, held
// outside them, an infinite tangent is a step. Data files write
// `{"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 2}, ...]}`.
// As a tween's ease, the curve's keys from 0 to its last key's time are spread
// over each cycle. `Ease` and `LoopType` have names for data files.

namespace Platform::Tweening {

// A curve authored as keys: between two keys it is the cubic Hermite spline
// of their values and tangents; before the first key and after the last it
// holds their values. An empty curve is 0 everywhere. Keys are kept in time
// order.
class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (startTime, startValue) to (endTime, endValue).
    static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
    // The same ends with flat tangents: slow out, slow in.
    static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue);
    static AnimationCurve Constant(float startTime, float endTime, float value);

    float Evaluate(float time) const;

    std::span<const Keyframe> Keys() const { return keys; }
    // Inserts the key in time order (after keys of the same time).
    void AddKey(Keyframe key);
    // The time of the last key; 0 for an empty curve.
    float EndTime() const { return keys.empty() ? 0.0f : keys.back().time; }

    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

    // Data files write {"keys": [{"time": 0, "value": 0, ...}, ...]}.
    void Read(Assets::FieldReader& reader);

private:
    void SortKeys();

    std::vector<Keyframe> keys;
};

}  // namespace Platform::Tweening

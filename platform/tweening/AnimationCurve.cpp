/*
 * Builds and samples curves whose keys stand in time order. The constructors and the data reader
 * sort what they are given and AddKey inserts in place, because Evaluate finds its segment by
 * binary search and takes the first and last keys as the ends of the curve.
 */
#include "platform/tweening/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/assets/FieldReader.h"

namespace Platform::Tweening {

void Keyframe::Read(Assets::FieldReader& reader) {
    reader.ReadRequired("time", time);
    reader.ReadRequired("value", value);
    reader.Read("inTangent", inTangent);
    reader.Read("outTangent", outTangent);
}

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : keys(keys) {
    SortKeys();
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys(std::move(keys)) {
    SortKeys();
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    // Equal times would divide by zero in the slope, so one key holds the start value.
    if (startTime == endTime) return AnimationCurve{{startTime, startValue, 0, 0}};
    float slope = (endValue - startValue) / (endTime - startTime);
    return AnimationCurve{{startTime, startValue, 0, slope}, {endTime, endValue, slope, 0}};
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    if (startTime == endTime) return AnimationCurve{{startTime, startValue, 0, 0}};
    return AnimationCurve{{startTime, startValue, 0, 0}, {endTime, endValue, 0, 0}};
}

AnimationCurve AnimationCurve::Constant(float startTime, float endTime, float value) {
    return AnimationCurve{{startTime, value, 0, 0}, {endTime, value, 0, 0}};
}

void AnimationCurve::AddKey(Keyframe key) {
    auto at = std::upper_bound(keys.begin(), keys.end(), key.time,
                               [](float time, const Keyframe& existing) { return time < existing.time; });
    keys.insert(at, key);
}

void AnimationCurve::SortKeys() {
    // Stable, so keys of equal time keep their given order. Between other keys that makes a jump:
    // the first of them ends the segment before, the last begins the segment after.
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (!(time > keys.front().time)) return keys.front().value;  // also NaN
    // Past this line the time lies strictly between the first and last keys, so the search below
    // finds a key that has another before it.
    if (time >= keys.back().time) return keys.back().value;

    // The first key after `time`; the one before it starts the segment, and
    // the segment is never of zero length.
    auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& to = *next;
    const Keyframe& from = *(next - 1);
    // An infinite tangent on either side makes the step; in the sum below it would give an
    // infinity or NaN.
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;

    // Tangents are slopes per unit of time while s runs from 0 to 1, so the sum scales them by the
    // span. With flat keys (0, 0) and (2, 10), time 0.5 gives s = 0.25, h01 = 0.15625 and the
    // value 1.5625.
    float span = to.time - from.time;
    float s = (time - from.time) / span;
    float s2 = s * s;
    float s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    return h00 * from.value + h10 * span * from.outTangent + h01 * to.value + h11 * span * to.inTangent;
}

void AnimationCurve::Read(Assets::FieldReader& reader) {
    if (reader.Read("keys", keys)) SortKeys();
}

}  // namespace Platform::Tweening

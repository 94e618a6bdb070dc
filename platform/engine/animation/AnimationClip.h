#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/engine/animation/AnimationCurveBinding.h"
#include "platform/engine/animation/WrapMode.h"

// Clip animation:
//
// - `AnimationClip` (an `Assets::Asset`, kind "AnimationClip",
//   `RegisterAnimationKinds`): a clip name, a length, a `WrapMode` (`Once`,
//   `Loop`) and `AnimationCurveBinding`s, each a `Tweening::AnimationCurve`
//   posing one `AnimatedProperty` (local position x/y/z, local scale x/y/z,
//   rotation z, a `CanvasGroup`'s alpha, a `Graphic`'s colour alpha) of the
//   object at a '/'-separated child path ("" is the root). The clip name
//   defaults to the last part of the asset name, the length to the latest key
//   (`SetLength` overrides). `SampleAnimation(root, t)` evaluates every curve
//   at t as given (curves hold outside their keys) and skips a curve whose
//   object or component is missing; it allocates nothing.
// - `LegacyAnimation` (a component): clips by name (`AddClip`, `SetClip` for
//   the default one, which is also added under its name), one playing
//   `AnimationState` at a time. `Play()`/`Play(name)` start from the beginning
//   (the end for a negative speed) and pose the first frame at once; an unknown
//   name or a missing default is a warning and `false`. Each update moves the
//   state by the scaled frame time x its speed and poses the object: a once
//   clip is posed at its end, stops and rewinds its time to 0; a looping one
//   keeps its time within [0, length), so it keeps its precision over hours.
//   `Stop` rewinds and leaves the pose. `playAutomatically` plays the default
//   clip on every enable. States keep their address until their name is given
//   another clip (`DefaultClipState()` is then null).
// - Users: the screen-transition presenter (a clip it does not find takes no
//   time), `PlayLegacyAnimation`, `PlaySynchronizedAnimationClip`,
//   `RandomizeAnimationTime` and `SwipeableContentView` hold the engine types;
//   so do the screen-effect player and the onboarding attention animation; no
//   stand-in clip interface is left.

namespace Platform::Engine {

class GameObject;

// A named clip of float curves, each posing one property of an object in a
// tree. Shared by every player of it, so sampling leaves the clip unchanged.
//
// Data files author it as an asset (kind "AnimationClip"):
//   {"kind": "AnimationClip", "name": "clips/Wobble", "clipName": "Wobble", "length": 0.5, "wrapMode": "Loop",
//    "curves": [{"path": "Icon", "property": "LocalScaleX", "curve": {"keys": [...]}}]}
// Every field is optional: the clip name defaults to the last part of the
// asset name ("Wobble"), the length to the time of the latest key, the wrap
// mode to "Once".
class AnimationClip : public Assets::Asset {
public:
    AnimationClip() = default;
    explicit AnimationClip(std::string clipName, WrapMode wrapMode = WrapMode::Once);

    // The name a player knows the clip by unless it is added under another.
    const std::string& ClipName() const { return clipName; }
    void SetClipName(std::string value) { clipName = std::move(value); }

    // In seconds: the one set, else the time of the latest key of any curve
    // (0 without keys).
    float Length() const { return length ? *length : keysLength; }
    // Throws ArgumentException for a negative or non-finite length.
    void SetLength(float seconds);

    WrapMode GetWrapMode() const { return wrapMode; }
    void SetWrapMode(WrapMode value) { wrapMode = value; }

    void AddCurve(std::string path, AnimatedProperty property, Tweening::AnimationCurve curve);
    std::span<const AnimationCurveBinding> Curves() const { return curves; }

    // Poses the tree under `root` as the clip has it at `time` seconds: each
    // curve sets its property to its value at that time (curves hold their
    // end values outside their keys; the time is not wrapped). A curve whose
    // object or component is missing poses nothing, so one clip can serve
    // trees that lack some of its parts. Allocates nothing.
    void SampleAnimation(GameObject& root, float time) const;

    void Read(Assets::FieldReader& reader) override;

private:
    void UpdateKeysLength();

    std::string clipName;
    std::optional<float> length;
    float keysLength = 0;
    WrapMode wrapMode = WrapMode::Once;
    std::vector<AnimationCurveBinding> curves;
};

}  // namespace Platform::Engine

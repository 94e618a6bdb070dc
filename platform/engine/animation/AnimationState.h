#pragma once

#include <memory>
#include <string>

#include "platform/engine/animation/AnimationClip.h"

namespace Platform::Engine {

class LegacyAnimation;

// The playback of one clip in a LegacyAnimation: where it is, how fast it
// goes and how it wraps (the clip's wrap mode unless changed here). Owned by
// its player, which keeps it at one address for its life.
class AnimationState {
public:
    AnimationState(std::string name, std::shared_ptr<const AnimationClip> clip);

    // The name the player plays it by.
    const std::string& Name() const { return name; }
    const AnimationClip& Clip() const { return *clip; }

    // The playback position in seconds. A looping state keeps it within
    // [0, Length()), so it does not lose precision over a long run.
    float Time() const { return time; }
    // Takes effect at the player's next frame. Throws ArgumentException for a
    // non-finite time.
    void SetTime(float seconds);
    // The clip's length in seconds.
    float Length() const { return clip->Length(); }
    // Time() / Length(); 0 for a clip without length.
    float NormalizedTime() const;

    // Clip seconds per second of scaled game time; negative plays backwards.
    float Speed() const { return speed; }
    void SetSpeed(float value);

    WrapMode GetWrapMode() const { return wrapMode; }
    void SetWrapMode(WrapMode value) { wrapMode = value; }

    // Whether its player is playing it.
    bool IsPlaying() const { return playing; }

private:
    friend class LegacyAnimation;

    // Moves the time by `delta` seconds of clip time; false when a once state
    // ran past either end (its time is then clamped to that end).
    bool Advance(float delta);

    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    float time = 0;
    float speed = 1;
    WrapMode wrapMode;
    bool playing = false;
};

}  // namespace Platform::Engine

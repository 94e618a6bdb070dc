#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/AnimationState.h"

namespace Platform::Engine {

// Plays clips on its own object, one at a time: each frame's update moves the
// playing state on by the scaled frame time (a time scale of 0 holds it) and
// poses the object's tree at the new time. A once clip is posed at its end
// and stops there; a looping one plays until stopped or replaced.
class LegacyAnimation : public Component {
public:
    // --- Editor-set fields ---
    // Plays the default clip each time the component is enabled.
    bool playAutomatically = true;

    // The default clip, also added under its clip name (replacing a clip of
    // that name). Null clears the default and keeps the clips.
    void SetClip(std::shared_ptr<const AnimationClip> clip);
    const std::shared_ptr<const AnimationClip>& Clip() const { return defaultClip; }

    // Adds a clip under a name, or under its clip name. A clip of that name
    // is replaced (stopped first if it was playing). Throws
    // ArgumentException for a null clip.
    void AddClip(std::shared_ptr<const AnimationClip> clip);
    void AddClip(std::shared_ptr<const AnimationClip> clip, std::string name);
    std::size_t ClipCount() const { return states.size(); }

    // The state of the clip of that name; null when there is none. States
    // keep their address until their clip is replaced.
    AnimationState* State(std::string_view name) const;
    // The state of the default clip; null without one (or once another clip
    // has replaced it under its name).
    AnimationState* DefaultClipState() const;

    // Plays the default clip from its start, posing its first frame at once;
    // false (and a warning) without one.
    bool Play();
    // Plays the clip of that name from its start, stopping any other; false
    // (and a warning naming it) when there is no such clip.
    bool Play(std::string_view name);
    // Stops the playing clip and rewinds it to 0, leaving the pose as it is.
    void Stop();
    // Stops the clip of that name if it is the playing one.
    void Stop(std::string_view name);

    bool IsPlaying() const { return playing != nullptr; }
    bool IsPlaying(std::string_view name) const { return playing != nullptr && playing->Name() == name; }
    // The playing state, or null.
    AnimationState* PlayingState() const { return playing; }

    // Poses the object as the playing state has it now (nothing when none
    // plays).
    void Sample();

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Begin(AnimationState& state);

    std::vector<std::unique_ptr<AnimationState>> states;
    std::shared_ptr<const AnimationClip> defaultClip;
    AnimationState* playing = nullptr;
};

}  // namespace Platform::Engine

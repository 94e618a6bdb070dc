/*
 * Keeps one state per clip name and plays at most one of them at a time. Both Play forms look up a
 * state and hand it to Begin, which makes it current, rewinds it and poses the object. Update then
 * advances the current state, poses it and, once it has run out, stops it. The current state is a
 * plain pointer into the list that owns the states, so whatever drops a state must clear that
 * pointer first.
 */
#include "platform/engine/animation/LegacyAnimation.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/runtime/Exceptions.h"

namespace Platform::Engine {

void LegacyAnimation::SetClip(std::shared_ptr<const AnimationClip> clip) {
    // Passes a copy, because the pointer is still needed for the default below.
    if (clip) AddClip(clip);
    defaultClip = std::move(clip);
}

void LegacyAnimation::AddClip(std::shared_ptr<const AnimationClip> clip) {
    if (!clip) throw Runtime::ArgumentException("A legacy animation cannot add a null clip");
    // Taken in a statement of its own: within one call, the move could empty the pointer before
    // the name is read from it.
    std::string name = clip->ClipName();
    AddClip(std::move(clip), std::move(name));
}

void LegacyAnimation::AddClip(std::shared_ptr<const AnimationClip> clip, std::string name) {
    if (!clip) throw Runtime::ArgumentException("A legacy animation cannot add a null clip");
    auto state = std::make_unique<AnimationState>(std::move(name), std::move(clip));
    for (auto& existing : states) {
        if (existing->Name() == state->Name()) {
            // Cleared before the assignment below destroys the old state, which would leave this
            // pointer dangling.
            if (playing == existing.get()) playing = nullptr;
            existing = std::move(state);
            return;
        }
    }
    states.push_back(std::move(state));
}

AnimationState* LegacyAnimation::State(std::string_view name) const {
    for (const auto& state : states) {
        if (state->Name() == name) return state.get();
    }
    return nullptr;
}

AnimationState* LegacyAnimation::DefaultClipState() const {
    if (!defaultClip) return nullptr;
    for (const auto& state : states) {
        // Matches the clip itself and not its name, so a clip added under two names gives the
        // state that comes first in the list.
        if (state->clip == defaultClip) return state.get();
    }
    return nullptr;
}

bool LegacyAnimation::Play() {
    AnimationState* state = DefaultClipState();
    if (state == nullptr) {
        GetEngine().Log().Warning("The legacy animation of '" + Name() + "' has no default clip to play", this);
        return false;
    }
    Begin(*state);
    return true;
}

bool LegacyAnimation::Play(std::string_view name) {
    AnimationState* state = State(name);
    if (state == nullptr) {
        GetEngine().Log().Warning(
            "The legacy animation of '" + Name() + "' has no clip named '" + std::string(name) + "'", this);
        return false;
    }
    Begin(*state);
    return true;
}

void LegacyAnimation::Begin(AnimationState& state) {
    if (playing != nullptr && playing != &state) playing->playing = false;
    playing = &state;
    state.playing = true;
    // Backwards from the end, forwards from the start.
    state.time = state.speed < 0 ? state.Length() : 0.0f;
    Sample();
}

void LegacyAnimation::Stop() {
    if (playing == nullptr) return;
    playing->playing = false;
    playing->time = 0;
    playing = nullptr;
}

void LegacyAnimation::Stop(std::string_view name) {
    if (IsPlaying(name)) Stop();
}

void LegacyAnimation::Sample() {
    if (playing != nullptr) playing->Clip().SampleAnimation(GetGameObject(), playing->time);
}

void LegacyAnimation::OnEnable() {
    // Checked first so that enabling an object without a default clip does not log Play's warning.
    if (playAutomatically && DefaultClipState() != nullptr) Play();
}

void LegacyAnimation::Update() {
    if (playing == nullptr) return;
    AnimationState& state = *playing;
    // At speed 2, a frame of 0.016 s moves the clip by 0.032 s.
    const bool goesOn = state.Advance(GetEngine().Time().DeltaTime() * state.speed);
    // Must come before Stop, which rewinds the time and clears the current state; the other way
    // round, the end pose would not be shown.
    Sample();
    if (!goesOn) Stop();
}

}  // namespace Platform::Engine

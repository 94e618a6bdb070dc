/*
 * Registers the audio asset kinds; clips need a factory of their own, which keeps the sound folder
 * and passes it to each clip it makes.
 */
#include "platform/engine/audio/AudioKinds.h"

#include <memory>

#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioMixer.h"

namespace Platform::Engine {

void RegisterAudioKinds(Assets::KindRegistry& kinds, std::filesystem::path soundRoot) {
    kinds.Register<AudioClip>("AudioClip", [root = std::move(soundRoot)] { return std::make_shared<AudioClip>(root); });
    kinds.Register<AudioMixer>("AudioMixer");
    kinds.Register<AudioMixerGroup>("AudioMixerGroup");
}

}  // namespace Platform::Engine

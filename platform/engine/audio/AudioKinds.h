#pragma once

#include <filesystem>

#include "platform/assets/KindRegistry.h"

namespace Platform::Engine {

// Registers "AudioClip" (its files below soundRoot), "AudioMixer" and
// "AudioMixerGroup".
void RegisterAudioKinds(Assets::KindRegistry& kinds, std::filesystem::path soundRoot);

}  // namespace Platform::Engine

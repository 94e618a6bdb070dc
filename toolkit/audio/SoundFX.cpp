/*
 * Turns a play request into a filled OnPlaySFXData: a variant is drawn, the minimum gap and the
 * clip list are checked, then clip, volume and pitch are drawn and the controller is asked to
 * play. Each early exit returns an empty disposable. The time of the last accepted play is shared
 * by all variants.
 */
#include "toolkit/audio/SoundFX.h"

#include <utility>

#include "platform/engine/Engine.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/Random.h"

namespace Halvex::Audio {

SoundFX::SoundFX(std::vector<SoundFXConfig> configs, std::shared_ptr<IAudioController> audioController)
    : configs(std::move(configs)), audioController(std::move(audioController)) {
    // The parameter of the same name is already moved from, so the check has to read the member
    // through this.
    if (!this->audioController) throw Platform::Runtime::ArgumentNullException("A sound effect needs its controller");
}

Platform::Reactive::DisposablePtr SoundFX::Play(Platform::Engine::Vector3 position) {
    if (configs.empty()) return Platform::Reactive::Disposable::Empty();
    Platform::Engine::Engine& engine = Platform::Engine::Engine::RequireCurrent();
    // The engine's one random source, so the run's seed decides the sounds too.
    auto& random = engine.FindOrAttach<Platform::Runtime::Random>();
    const SoundFXConfig& config = configs[static_cast<std::size_t>(random.Range(0, static_cast<int>(configs.size())))];
    const float now = engine.Time().ScaledTimeSinceStart();
    // With a gap of 0.5 and the last play at 10.0, a play at 10.3 is skipped and one at 10.5 goes
    // through.
    if (config.MinTimeBetweenPlays > now - lastPlayTime) return Platform::Reactive::Disposable::Empty();
    if (config.Clips.empty()) return Platform::Reactive::Disposable::Empty();
    // Set only after both checks, so a skipped play does not prolong the wait.
    lastPlayTime = now;

    soundFXData.Clip = config.Clips[static_cast<std::size_t>(random.Range(0, static_cast<int>(config.Clips.size())))];
    soundFXData.Volume = random.Range(config.MinVolume, config.MaxVolume);
    soundFXData.Pitch = random.Range(config.MinPitch, config.MaxPitch);
    soundFXData.Channel = config.Channel;
    soundFXData.Position = position;
    soundFXData.FadeOutDuration = config.FadeOutDuration;
    soundFXData.TimeModifier = config.TimeModifier ? config.TimeModifier->Value() : nullptr;
    soundFXData.IsLoop = config.IsLoop;
    return audioController->PlaySoundFX(soundFXData);
}

}  // namespace Halvex::Audio

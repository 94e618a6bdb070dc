#pragma once

#include <memory>
#include <vector>

#include "core/lifecycle/IInitializable.h"
#include "core/preferences/PreferencesController.h"
#include "core/ticks/CompositeTickable.h"
#include "platform/engine/FrameWaiter.h"
#include "platform/engine/Handle.h"
#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/runtime/IDisposable.h"
#include "toolkit/audio/AudioSourceFactory.h"
#include "toolkit/audio/IAudioController.h"

// Audio:
// Audio (`halvex_toolkit_audio`, `Halvex::Audio`). `AudioController`,
// `AudioSourceFactory` (an `IFactory<AudioSource*>`), `SoundFX`,
// `SoundFXConfig` (authored under its property names; `Clips` must not be
// empty), `SoundFXReactiveAsset` (`configs`), `AudioControllerReactiveAsset`
// (`RegisterAudioAssetKinds`), `AudioMusicToggle`, `AudioSFXToggle`.
// Choices where the design was open or unsound:
// - A playback handle copies its play's request (reference counts only, no
//   allocation), so its fade-out and time modifier are its own even though a
//   `SoundFX` refills one request object for every play.
// - A play ends once: `Dispose` and the self-disposal at the clip's length act
//   only on a playing handle; ticks during a fade are ignored. A fading handle
//   keeps itself alive until the fade ends.
// - A handle on the free stack that some caller still holds (`use_count` above
//   one) is not reused but let go, so a late `Dispose` from that caller can never
//   stop another play. Handles reach the controller through a weak token, so a
//   play that outlives its controller just stops its source.
// - `SoundFXReactiveAsset::Stop` does nothing (it keeps no handles, which would
//   block their reuse); loops end after one clip length like any play.
// - Random draws (variant, clip, volume, pitch) come from the engine's one
//   random source, `engine.FindOrAttach<Platform::Runtime::Random>()`, which
//   the program seeds with `--seed`.

namespace Halvex::Audio {

// Plays sound requests on pooled audio sources and keeps the player's two
// volumes in the preference store and on the mixer ("SFXVolume" and
// "MusicVolume", exposed parameters in decibels: -144 for 0, else
// 20 log10 v).
//
// At most 501 sources are ever made: beyond that a play is dropped (with a
// one-time warning) until a source comes back. Each play gets a pooled
// handle, ticked by the shared tick loop until the clip's length has passed
// (and by the request's time modifier, when it has one); disposing it fades
// the sound out if asked, then stops it and gives the source and the handle
// back. A handle keeps the settings of its own play and ends that play once,
// however often or late it is disposed; a handle that someone still holds is
// never given to another play, so a late Dispose cannot stop a later sound.
class AudioController final : public IAudioController, public IInitializable, public Platform::Runtime::IDisposable {
public:
    static constexpr const char* GameSFXVolumeKey = "SFXVolume";
    static constexpr const char* MusicSFXVolumeKey = "MusicVolume";
    // A new source is made only while at most this many exist.
    static constexpr int MaxAmountForNewSources = 500;
    static constexpr const char* TooManyAudioSourcesWarning =
        "Too many audio sources in pool. Stopped playing every sound as going above this size may severly affect "
        "performance. Consider spawning less SFX.";

    class DisposablePlayback;

    AudioController(std::shared_ptr<Preferences::PreferencesController> preferencesController,
                    std::shared_ptr<Platform::Engine::AudioMixer> audioMixer,
                    std::shared_ptr<AudioSourceFactory> audioSourceFactory,
                    std::shared_ptr<Ticks::CompositeTickable> tickables);
    ~AudioController() override;

    Platform::Reactive::IReadOnlyReactiveProperty<float>& GameSFXVolume() override { return *gameSFXvolume; }
    Platform::Reactive::IReadOnlyReactiveProperty<float>& MusicSFXVolume() override { return *musicSFXvolume; }
    void SetGameSFXVolume(float volume) override;
    void SetMusicSFXVolume(float volume) override;
    Platform::Reactive::DisposablePtr PlaySoundFX(const ISoundFX::OnPlaySFXData& request) override;

    // Applies the stored volumes (1 when none is stored), and again whenever
    // the engine's audio configuration changes.
    void Initialize() override;
    void Dispose() override;

    // The decibel level of a volume: -144 for 0, else 20 log10 v.
    static float ToDecibels(float volume);

    // Handles waiting for their next play.
    std::size_t FreePlaybackCount() const { return disposablePlaybacks.size(); }

private:
    void ApplyStoredVolumes();
    void SetVolume(const char* key, Platform::Reactive::ReactiveProperty<float>& property, float volume);
    void ReturnToPool(Platform::Engine::AudioSource* source, std::shared_ptr<DisposablePlayback> playback);
    std::shared_ptr<DisposablePlayback> TakePlayback();

    std::shared_ptr<Platform::Reactive::ReactiveProperty<float>> gameSFXvolume;
    std::shared_ptr<Platform::Reactive::ReactiveProperty<float>> musicSFXvolume;
    std::shared_ptr<Platform::Engine::AudioMixer> audioMixer;
    std::shared_ptr<Preferences::PreferencesController> preferencesController;
    std::shared_ptr<AudioSourceFactory> audioSourceFactory;
    std::shared_ptr<Ticks::CompositeTickable> tickables;
    std::vector<std::shared_ptr<DisposablePlayback>> disposablePlaybacks;
    Platform::Reactive::CompositeDisposable disposables;
    bool hasShownTooManyAudioSourcesWarning = false;
    // What handles reach the controller through; empty once it is gone.
    std::shared_ptr<AudioController*> self;
};

// The handle of one playing sound.
class AudioController::DisposablePlayback final : public Platform::Runtime::IDisposable,
                                                  public Ticks::ITickable,
                                                  public std::enable_shared_from_this<DisposablePlayback>,
                                                  private Platform::Engine::FrameWaiter {
public:
    DisposablePlayback(std::shared_ptr<Platform::Engine::AudioMixer> audioMixer,
                       const std::shared_ptr<Ticks::CompositeTickable>& tickables,
                       std::weak_ptr<AudioController*> owner);

    void Start(Platform::Engine::AudioSource& source, const ISoundFX::OnPlaySFXData& request);
    void Tick(float deltaTimeInSeconds) override;
    // Ends this play: fades out when it asked to, then stops and goes back.
    // Does nothing when the play has already ended or is fading out.
    void Dispose() override;

    bool IsPlaying() const { return state == State::Playing; }
    bool IsFadingOut() const { return state == State::FadingOut; }
    float TimeUntilDisposal() const { return timeUntilDisposal; }
    Platform::Engine::AudioSource* Source() const { return audioSource.Get(); }

private:
    enum class State { Idle, Playing, FadingOut };

    void OnFrame(const Platform::Engine::EngineTime& time) override;
    void OnEngineDestroyed() override;
    void StepFade(float deltaTime);
    void Finish();

    std::shared_ptr<Platform::Engine::AudioMixer> audioMixer;
    float previousDeltaTime = 0;
    // This play's own copy of its request: the sound effect refills its
    // request object for every play. The time modifier is kept apart.
    ISoundFX::OnPlaySFXData data;
    Platform::Engine::Handle<Platform::Engine::AudioSource> audioSource;
    std::weak_ptr<AudioController*> returnToPool;
    float timeUntilDisposal = 0;
    // The loops that tick the handle hold it; it holds them weakly, so a
    // loop that goes takes its playing handles with it instead of keeping a
    // cycle alive.
    std::weak_ptr<Ticks::CompositeTickable> tickables;
    std::weak_ptr<Ticks::CompositeTickable> timeModifier;

    State state = State::Idle;
    float fadeStartVolume = 0;
    float fadeRemaining = 0;
    std::shared_ptr<DisposablePlayback> fadeKeepAlive;
};

}  // namespace Halvex::Audio

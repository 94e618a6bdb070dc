/*
 * Plays sound requests by pairing a pooled source with a pooled handle, and passes volume changes
 * to the mixer, the store and observers. A request goes through PlaySoundFX to Start; ticks then
 * count down the clip's length until Dispose, which reaches Finish directly or after a fade
 * stepped once per frame. Finish hands the source and the handle back through ReturnToPool for
 * later plays. The handle's state gates these steps, as Tick and Dispose act only while it is
 * Playing. Both volumes read 0 until Initialize applies the stored ones.
 */
#include "toolkit/audio/AudioController.h"

#include <cmath>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/audio/AudioSystem.h"
#include "platform/engine/ui/Transform.h"
#include "platform/reactive/Disposable.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::Audio {

namespace {

using Platform::Engine::AudioSource;

// Adds a transform when the object has none, so Start can position any source it is given.
Platform::Engine::Transform& TransformOf(Platform::Engine::GameObject& object) {
    if (auto* transform = object.GetComponent<Platform::Engine::Transform>()) return *transform;
    return object.AddComponent<Platform::Engine::Transform>();
}

}  // namespace

AudioController::AudioController(std::shared_ptr<Preferences::PreferencesController> preferencesController,
                                 std::shared_ptr<Platform::Engine::AudioMixer> audioMixer,
                                 std::shared_ptr<AudioSourceFactory> audioSourceFactory,
                                 std::shared_ptr<Ticks::CompositeTickable> tickables)
    : gameSFXvolume(std::make_shared<Platform::Reactive::ReactiveProperty<float>>(0.0f)),
      musicSFXvolume(std::make_shared<Platform::Reactive::ReactiveProperty<float>>(0.0f)),
      audioMixer(std::move(audioMixer)),
      preferencesController(std::move(preferencesController)),
      audioSourceFactory(std::move(audioSourceFactory)),
      tickables(std::move(tickables)),
      self(std::make_shared<AudioController*>(this)) {
    // The checks go through this-> because the parameters of the same names have already been
    // moved from.
    if (!this->preferencesController || !this->audioMixer || !this->audioSourceFactory || !this->tickables)
        throw Platform::Runtime::ArgumentNullException(
            "The audio controller needs the preferences, the mixer, the source factory and the tick loop");
}

// Blanks the shared token, so a handle that has already locked it reads null and not a dead
// controller.
AudioController::~AudioController() {
    *self = nullptr;
}

float AudioController::ToDecibels(float volume) {
    return volume == 0.0f ? -144.0f : 20.0f * std::log10(volume);
}

// One key names both the mixer parameter and the preference. The property changes last, so its
// observers find the mixer and the store already updated.
void AudioController::SetVolume(const char* key, Platform::Reactive::ReactiveProperty<float>& property, float volume) {
    audioMixer->SetFloat(key, ToDecibels(volume));
    preferencesController->SetFloat(key, volume);
    property.SetValue(volume);
}

void AudioController::SetGameSFXVolume(float volume) {
    SetVolume(GameSFXVolumeKey, *gameSFXvolume, volume);
}

void AudioController::SetMusicSFXVolume(float volume) {
    SetVolume(MusicSFXVolumeKey, *musicSFXvolume, volume);
}

// Goes through the setters, so the default of 1 is also written to the store when no volume was
// there.
void AudioController::ApplyStoredVolumes() {
    SetGameSFXVolume(preferencesController->GetFloat(GameSFXVolumeKey, 1.0f)->Value());
    SetMusicSFXVolume(preferencesController->GetFloat(MusicSFXVolumeKey, 1.0f)->Value());
}

void AudioController::Initialize() {
    ApplyStoredVolumes();
    auto& audio = Platform::Engine::AudioSystem::Current();
    // The callback captures this, so the subscription must end before the controller does; Dispose
    // ends it.
    disposables.Add(audio.OnAudioConfigurationChanged().Add([this](bool) { ApplyStoredVolumes(); }));
}

// Drops the configuration subscription only; sounds already playing run on.
void AudioController::Dispose() {
    disposables.Clear();
}

Platform::Reactive::DisposablePtr AudioController::PlaySoundFX(const ISoundFX::OnPlaySFXData& request) {
    // With 500 sources made the first test still passes, so a 501st can follow; after that a play
    // needs a pooled one.
    if (audioSourceFactory->Amount() <= MaxAmountForNewSources || audioSourceFactory->HasPooledInstances()) {
        AudioSource* source = audioSourceFactory->Create();
        std::shared_ptr<DisposablePlayback> playback = TakePlayback();
        playback->Start(*source, request);
        return playback;
    }
    if (!hasShownTooManyAudioSourcesWarning) {
        hasShownTooManyAudioSourcesWarning = true;
        Platform::Engine::Engine::RequireCurrent().Log().Warning(TooManyAudioSourcesWarning);
    }
    return Platform::Reactive::Disposable::Empty();
}

// Pops free handles until it finds one that nobody else holds, and makes a new one when the stack
// runs out.
std::shared_ptr<AudioController::DisposablePlayback> AudioController::TakePlayback() {
    while (!disposablePlaybacks.empty()) {
        std::shared_ptr<DisposablePlayback> top = std::move(disposablePlaybacks.back());
        disposablePlaybacks.pop_back();
        // Still held by the code that played it: that code may dispose it
        // late, so it must not carry another play. It goes when they let go.
        if (top.use_count() == 1) return top;
    }
    return std::make_shared<DisposablePlayback>(audioMixer, tickables, self);
}

// The source is null when it was destroyed during the play; the handle still goes back on the
// stack.
void AudioController::ReturnToPool(AudioSource* source, std::shared_ptr<DisposablePlayback> playback) {
    disposablePlaybacks.push_back(std::move(playback));
    if (source != nullptr) audioSourceFactory->ReturnAudioSourceToPool(*source);
}

// --- DisposablePlayback ---

AudioController::DisposablePlayback::DisposablePlayback(std::shared_ptr<Platform::Engine::AudioMixer> audioMixer,
                                                        const std::shared_ptr<Ticks::CompositeTickable>& tickables,
                                                        std::weak_ptr<AudioController*> owner)
    : audioMixer(std::move(audioMixer)), returnToPool(std::move(owner)), tickables(tickables) {}

void AudioController::DisposablePlayback::Start(AudioSource& source, const ISoundFX::OnPlaySFXData& request) {
    // The loop gets shared ownership, so the handle must itself be owned by a shared_ptr, as those
    // from TakePlayback are.
    if (auto loop = tickables.lock()) loop->Add(shared_from_this());
    audioSource = Platform::Engine::Handle<AudioSource>(source);
    data = request;
    timeModifier = data.TimeModifier;
    // The modifier is about to hold this handle, so a strong reference left in data would close an
    // ownership cycle.
    data.TimeModifier.reset();
    previousDeltaTime = 0;
    state = State::Playing;
    TransformOf(source.GetGameObject()).SetPosition(data.Position);
    source.SetClip(data.Clip);
    source.SetVolume(data.Volume);
    source.SetPitch(data.Pitch);
    source.SetLoop(data.IsLoop);
    source.SetOutputAudioMixerGroup(data.Channel);
    source.Play();
    if (auto modifier = timeModifier.lock()) modifier->Add(shared_from_this());
    // The clip's own length: pitch does not shorten the wait.
    timeUntilDisposal = data.Clip ? data.Clip->Length() : 0.0f;
}

void AudioController::DisposablePlayback::Tick(float deltaTimeInSeconds) {
    if (state != State::Playing) return;
    AudioSource* source = audioSource.Get();
    if (source != nullptr) {
        // Acts only on the change between zero and positive deltas: for 0.02, 0, 0, 0.02 it pauses
        // at the second tick, does nothing at the third and resumes at the fourth. Zero deltas
        // also leave the countdown where it is.
        if (deltaTimeInSeconds == 0.0f && previousDeltaTime > 0.0f) {
            source->Pause();
        } else if (deltaTimeInSeconds > 0.0f && previousDeltaTime == 0.0f) {
            source->UnPause();
        }
    }
    previousDeltaTime = deltaTimeInSeconds;
    timeUntilDisposal -= deltaTimeInSeconds;
    // A play without a clip starts with no time left, so its first tick ends it.
    if (timeUntilDisposal <= 0.0f) Dispose();
}

void AudioController::DisposablePlayback::Dispose() {
    if (state != State::Playing) return;
    if (auto loop = tickables.lock()) loop->Remove(this);
    AudioSource* source = audioSource.Get();
    if (data.FadeOutDuration > 0.0f && source != nullptr) {
        state = State::FadingOut;
        fadeStartVolume = source->Volume();
        fadeRemaining = data.FadeOutDuration;
        // Nobody else need hold the handle while it fades.
        fadeKeepAlive = shared_from_this();
        Platform::Engine::Engine& engine = Platform::Engine::Engine::RequireCurrent();
        // The first fade step happens within this call and OnFrame does the others. A volume of
        // 0.5 fading over 1 s at 0.25 s per frame loses 0.125 a step: one here, three in OnFrame,
        // and the next OnFrame finishes.
        StepFade(engine.Time().DeltaTime());
        engine.Schedule(*this, Platform::Engine::FramePhase::Update);
        return;
    }
    Finish();
}

void AudioController::DisposablePlayback::StepFade(float deltaTime) {
    fadeRemaining -= deltaTime;
    if (AudioSource* source = audioSource.Get())
        source->SetVolume(source->Volume() - fadeStartVolume / data.FadeOutDuration * deltaTime);
}

void AudioController::DisposablePlayback::OnFrame(const Platform::Engine::EngineTime& time) {
    if (fadeRemaining > 0.0f) {
        StepFade(time.DeltaTime());
        return;
    }
    // Must come before Finish, which may release the last reference to this handle or put it up
    // for reuse.
    Unschedule();
    Finish();
}

void AudioController::DisposablePlayback::OnEngineDestroyed() {
    // The fade will never end; let the handle go (it may be the last owner of
    // itself, so it dies when this returns).
    std::shared_ptr<DisposablePlayback> last = std::move(fadeKeepAlive);
    // With the state Idle, a later Dispose from someone still holding the handle returns at once.
    state = State::Idle;
}

void AudioController::DisposablePlayback::Finish() {
    // Keeps this handle alive until it is back on the free stack, whoever
    // else lets go of it meanwhile.
    std::shared_ptr<DisposablePlayback> keep = shared_from_this();
    // The modifier is left only now, not in Dispose, so it may go on ticking through a fade; Tick
    // ignores those calls.
    if (auto modifier = timeModifier.lock()) modifier->Remove(this);
    timeModifier.reset();
    // Taken before the handle to the source is reset below, because ReturnToPool still needs the
    // pointer.
    AudioSource* source = audioSource.Get();
    if (source != nullptr) source->Stop();
    state = State::Idle;
    audioSource.Reset();
    data = ISoundFX::OnPlaySFXData{};
    // A self-reference left here would keep the use count above one, so TakePlayback would pass
    // this handle over and it would never be freed.
    fadeKeepAlive.reset();
    if (const std::shared_ptr<AudioController*> owner = returnToPool.lock(); owner && *owner != nullptr)
        (*owner)->ReturnToPool(source, std::move(keep));
}

}  // namespace Halvex::Audio

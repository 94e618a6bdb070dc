/*
 * Lends audio sources from a component pool, switching a source's object on as it goes out and off
 * as it comes back.
 */
#include "toolkit/audio/AudioSourceFactory.h"

#include <utility>

#include "platform/reactive/Disposable.h"

namespace Halvex::Audio {

AudioSourceFactory::AudioSourceFactory(std::shared_ptr<const Platform::Engine::ObjectTemplate> audioSourceTemplate,
                                       int defaultSize)
    : pool(std::move(audioSourceTemplate), defaultSize) {}

void AudioSourceFactory::Initialize() {
    // Nothing waits for the prewarming, so Create may be called before it has finished.
    pool.InitializePool(InitializationFrames).Forget();
}

Platform::Engine::AudioSource* AudioSourceFactory::Create() {
    Platform::Engine::AudioSource& source = pool.Create();
    source.GetGameObject().SetActive(true);
    return &source;
}

Platform::Engine::AudioSource* AudioSourceFactory::Create(Platform::Reactive::DisposablePtr& disposable) {
    disposable = Platform::Reactive::Disposable::Empty();
    return Create();
}

void AudioSourceFactory::ReturnAudioSourceToPool(Platform::Engine::AudioSource& source) {
    // Switched off before the pool gets it, so the pool never takes back an active source.
    source.GetGameObject().SetActive(false);
    pool.Return(source);
}

}  // namespace Halvex::Audio

#pragma once

#include <memory>

#include "core/factories/ComponentPool.h"
#include "core/factories/IFactory.h"
#include "core/lifecycle/IInitializable.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/scenes/ObjectTemplate.h"

namespace Halvex::Audio {

// The audio sources of the game's sounds: a pool made from the audio-source
// template, prewarmed to its default size over 5 frames when initialized.
// Create activates the source it gives; ReturnAudioSourceToPool deactivates
// it and keeps it for the next play.
class AudioSourceFactory final : public Factories::IFactory<Platform::Engine::AudioSource*>, public IInitializable {
public:
    static constexpr int InitializationFrames = 5;

    // The template's root must have an AudioSource.
    AudioSourceFactory(std::shared_ptr<const Platform::Engine::ObjectTemplate> audioSourceTemplate, int defaultSize);

    void Initialize() override;

    // Never null.
    Platform::Engine::AudioSource* Create() override;
    // The handle does nothing: sources go back through ReturnAudioSourceToPool.
    Platform::Engine::AudioSource* Create(Platform::Reactive::DisposablePtr& disposable) override;
    void ReturnAudioSourceToPool(Platform::Engine::AudioSource& source);

    // Sources ever created.
    int Amount() const { return pool.InstantiatedCount(); }
    bool HasPooledInstances() const { return pool.HasPooledInstances(); }

    const Factories::ComponentPool<Platform::Engine::AudioSource>& Pool() const { return pool; }

private:
    Factories::ComponentPool<Platform::Engine::AudioSource> pool;
};

}  // namespace Halvex::Audio

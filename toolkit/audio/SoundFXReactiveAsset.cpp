/*
 * Forwards plays to the sound currently bound to the asset, builds new sounds from the authored
 * variants, and registers the audio asset kinds by name. ToSoundFX only creates a sound; it does
 * not bind it as the asset's value.
 */
#include "toolkit/audio/SoundFXReactiveAsset.h"

#include "platform/assets/FieldReader.h"
#include "platform/assets/KindRegistry.h"
#include "platform/runtime/Exceptions.h"
#include "toolkit/audio/SoundFX.h"

namespace Halvex::Audio {

std::shared_ptr<ISoundFX> SoundFXReactiveAsset::Require() const {
    std::shared_ptr<ISoundFX> value = Value();
    if (!value)
        throw Platform::Runtime::NullReferenceException("The sound effect '" + Name() + "' is not bound to a sound");
    return value;
}

void SoundFXReactiveAsset::Play() {
    // The returned shared_ptr keeps the sound alive until the call ends, even if the asset is
    // rebound meanwhile.
    Require()->Play();
}

void SoundFXReactiveAsset::Play(Platform::Engine::Vector3 position) {
    Require()->Play(position);
}

std::shared_ptr<ISoundFX> SoundFXReactiveAsset::ToSoundFX(std::shared_ptr<IAudioController> audioController) const {
    // The variants are copied, so later changes to configs do not reach this sound. A null
    // controller makes the constructor throw.
    return std::make_shared<SoundFX>(configs, std::move(audioController));
}

void SoundFXReactiveAsset::Read(Platform::Assets::FieldReader& reader) {
    ReactiveAsset<ISoundFX>::Read(reader);
    reader.Read("configs", configs);
}

void RegisterAudioAssetKinds(Platform::Assets::KindRegistry& kinds) {
    kinds.Register<SoundFXReactiveAsset>("SoundFXReactiveAsset");
    kinds.Register<AudioControllerReactiveAsset>("AudioControllerReactiveAsset");
}

}  // namespace Halvex::Audio

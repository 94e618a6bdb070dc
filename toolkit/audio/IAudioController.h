#pragma once

#include "platform/reactive/Disposable.h"
#include "platform/reactive/IReadOnlyReactiveProperty.h"
#include "platform/runtime/Object.h"
#include "toolkit/audio/ISoundFX.h"

namespace Halvex::Audio {

// The player's two volumes (0 to 1) and the one way sounds are played.
class IAudioController : public virtual Platform::Runtime::Object {
public:
    virtual Platform::Reactive::IReadOnlyReactiveProperty<float>& GameSFXVolume() = 0;
    virtual Platform::Reactive::IReadOnlyReactiveProperty<float>& MusicSFXVolume() = 0;
    virtual void SetGameSFXVolume(float volume) = 0;
    virtual void SetMusicSFXVolume(float volume) = 0;
    // The handle of the play, or the empty disposable when nothing plays.
    virtual Platform::Reactive::DisposablePtr PlaySoundFX(const ISoundFX::OnPlaySFXData& request) = 0;
};

}  // namespace Halvex::Audio

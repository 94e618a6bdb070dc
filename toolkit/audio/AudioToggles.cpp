/*
 * Ties two toggles to the controller's volumes: an arriving model sets the toggle, and later
 * switches write back to that model.
 */
#include "toolkit/audio/AudioToggles.h"

namespace Halvex::Audio {

void AudioMusicToggle::Reset() {
    toggle = GetComponent<Platform::Engine::Toggle>();
}

void AudioMusicToggle::OnModelChanged(const std::shared_ptr<IAudioController>& model) {
    // Set before the listener is added; otherwise a volume of 0.4 could switch the toggle on and
    // come back as 1.
    toggle->SetIsOn(model->MusicSFXVolume().Value() > 0.0f);
    ModelSubscriptions().Add(
        toggle->onValueChanged.Add([model](bool isOn) { model->SetMusicSFXVolume(isOn ? 1.0f : 0.0f); }));
}

void AudioSFXToggle::Reset() {
    toggle = GetComponent<Platform::Engine::Toggle>();
}

void AudioSFXToggle::OnModelChanged(const std::shared_ptr<IAudioController>& model) {
    toggle->SetIsOn(model->GameSFXVolume().Value() > 0.0f);
    ModelSubscriptions().Add(
        toggle->onValueChanged.Add([model](bool isOn) { model->SetGameSFXVolume(isOn ? 1.0f : 0.0f); }));
}

}  // namespace Halvex::Audio

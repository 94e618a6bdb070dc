/*
 * Wires an engine, preferences, a mixer, a source factory and a tick loop into one object that a
 * test can own. The member initializers build the parts in declaration order, then the constructor
 * body joins them and makes the Initialize calls. From there a test starts sounds through the
 * controller and moves game time with Frames. The static helpers look into the handles that plays
 * return.
 */
#pragma once

#include <memory>

#include "core/preferences/PreferencesController.h"
#include "core/ticks/CompositeTickable.h"
#include "core/ticks/TickProvider.h"
#include "platform/engine/CaptureLogSink.h"
#include "platform/engine/Engine.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/persistence/Application.h"
#include "platform/engine/scenes/SceneSystem.h"
#include "platform/engine/ui/Transform.h"
#include "platform/reactive/Disposable.h"
#include "tests/platform/engine/persistence/TemporaryFolder.h"
#include "toolkit/audio/AudioController.h"
#include "toolkit/audio/AudioSourceFactory.h"

namespace Halvex::Audio::Testing {

using namespace Platform::Engine;

// One run of the game's audio as the entry step builds it: the preference
// store over a data folder, a mixer with the two exposed volumes, the source
// factory over a template, the shared tick loop driven by the frame loop and
// the controller, all initialized.
struct AudioRun {
    // The controller gets the same tickables object that ticking wraps, so both work on one list.
    // The factory is made first because the controller takes it as an argument.
    explicit AudioRun(const std::filesystem::path& dataFolder, int defaultSize = 20) {
        Application::Of(*engine).SetPersistentDataPath(dataFolder);
        engine->Log().AddSink(log);
        mixer->ExposeParameter(AudioController::GameSFXVolumeKey);
        mixer->ExposeParameter(AudioController::MusicSFXVolumeKey);
        auto sourceTemplate = SceneSystem::Of(*engine).RegisterTemplate("AudioSource", [](GameObject& root) {
            root.AddComponent<Transform>();
            root.AddComponent<AudioSource>();
        });
        factory = std::make_shared<AudioSourceFactory>(sourceTemplate, defaultSize);
        controller = std::make_shared<AudioController>(preferences, mixer, factory, tickables);
        factory->Initialize();
        ticking.Initialize();
        controller->Initialize();
    }

    // A quarter second is exact in binary floating point, so four default frames make exactly 1 s
    // and a test can check a time limit right on its boundary.
    void Frames(int count, float seconds = 0.25f) {
        for (int i = 0; i < count; ++i) engine->Step(seconds);
    }

    ISoundFX::OnPlaySFXData Request(float length, float fadeOut = 0) const {
        ISoundFX::OnPlaySFXData request;
        request.Clip = AudioClip::Silent(length, 100);
        request.Channel = sfx;
        request.FadeOutDuration = fadeOut;
        return request;
    }

    // A dropped play hands back the empty disposable, not null, hence the comparison with Empty().
    static bool IsEmpty(const Platform::Reactive::DisposablePtr& handle) {
        return handle == Platform::Reactive::Disposable::Empty();
    }
    // The reference cast throws std::bad_cast for a handle of another type, so rule out an empty
    // handle first.
    static AudioController::DisposablePlayback& Playback(const Platform::Reactive::DisposablePtr& handle) {
        return dynamic_cast<AudioController::DisposablePlayback&>(*handle);
    }

    // Declared first, so it is destroyed after all the other members.
    std::unique_ptr<Engine> engine = std::make_unique<Engine>(EngineSettings{.LogToStandardError = false});
    std::shared_ptr<CaptureLogSink> log = std::make_shared<CaptureLogSink>();
    std::shared_ptr<Preferences::PreferencesController> preferences =
        std::make_shared<Preferences::PreferencesController>();
    std::shared_ptr<AudioMixer> mixer = std::make_shared<AudioMixer>();
    // Created from mixer, which therefore has to stay declared above it.
    std::shared_ptr<AudioMixerGroup> sfx = AudioMixer::CreateGroup(mixer, "SFX", nullptr, "SFXVolume");
    std::shared_ptr<Ticks::CompositeTickable> tickables = std::make_shared<Ticks::CompositeTickable>();
    Ticks::TickProvider ticking{
        std::span<const Ticks::CompositeTickable::Member>(std::vector<Ticks::CompositeTickable::Member>{tickables})};
    std::shared_ptr<AudioSourceFactory> factory;
    std::shared_ptr<AudioController> controller;
};

}  // namespace Halvex::Audio::Testing

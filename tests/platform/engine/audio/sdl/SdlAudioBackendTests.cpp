/*
 * Swaps the audio backend under a source that is already playing and checks that its state
 * survives the change in both directions.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/audio/AudioSystem.h"
#include "platform/engine/audio/sdl/SdlAudioBackend.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace {

using namespace Platform::Engine;

// SDL's dummy driver consumes the stream without a sound card, so the device
// path runs on any machine; nothing here waits for the device's thread.
TEST(SdlAudioBackend, TakesOverTheVoicesOfTheAudioSystemAndGivesThemBack) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    Testing::EngineFixture fixture;
    AudioSystem& audio = AudioSystem::Of(fixture.engine);
    int changes = 0;
    // Subscribed before the install, so that the one change it causes is counted.
    auto listening = audio.OnAudioConfigurationChanged().Add([&](bool) { ++changes; });

    auto& source = fixture.engine.CreateGameObject("Source").AddComponent<AudioSource>();
    // One second of mono sound. Looping keeps the source playing however much of it is consumed.
    source.SetClip(std::make_shared<AudioClip>(std::vector<float>(48000, 0.25f), 1, 48000));
    source.SetLoop(true);
    source.Play();

    if (!InstallSdlAudio(fixture.engine)) GTEST_SKIP() << "SDL has no dummy audio driver here";
    EXPECT_EQ(audio.Backend().Name(), "sdl");
    EXPECT_EQ(changes, 1);
    const auto& sdl = static_cast<const SdlAudioBackend&>(audio.Backend());
    EXPECT_GT(sdl.OutputFrequency(), 0);
    EXPECT_GT(sdl.OutputChannels(), 0);

    // Five frames are about 0.08 seconds of engine time.
    for (int frame = 0; frame < 5; ++frame) fixture.engine.Step(1.0f / 60.0f);
    EXPECT_TRUE(source.IsPlaying());
    source.Pause();
    EXPECT_TRUE(source.IsPaused());

    // A null backend selects the one named "null"; the source must stay paused across this swap
    // too.
    audio.SetBackend(nullptr);
    EXPECT_EQ(audio.Backend().Name(), "null");
    EXPECT_TRUE(source.IsPaused());
}

}  // namespace

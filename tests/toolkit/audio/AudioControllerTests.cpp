/*
 * Follows sounds from request to return, with frames of 0.25 s, and checks how volumes reach the
 * mixer and the preferences. A play takes a source from a pool and is ticked until its clip's
 * length has passed or its handle is disposed; it then fades if asked to, stops, and gives back
 * both the source and its playback object. The tests watch this through the source's state, the
 * list of ticked objects and the counts of pooled sources and free playbacks. Those counts also
 * show whether a play was ended more than once.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/audio/AudioSystem.h"
#include "tests/toolkit/audio/AudioTestSupport.h"

namespace {

using Halvex::Audio::AudioController;
using Halvex::Audio::Testing::AudioRun;
using Platform::Engine::AudioSource;
using Platform::Engine::AudioSystem;
using Platform::Engine::LogLevel;
using Platform::Engine::Testing::TemporaryFolder;

// The folder is declared first because the run needs its path and must be gone before the folder
// is. The run sits in an optional so that a test can end it and start another on the same folder.
class AudioControllerTest : public ::testing::Test {
protected:
    TemporaryFolder folder;
    std::optional<AudioRun> run{std::in_place, folder.Path()};
};

TEST_F(AudioControllerTest, VolumesReachTheMixerInDecibels) {
    const struct {
        float volume;
        float decibels;
    } cases[] = {{0.0f, -144.0f}, {1.0f, 0.0f}, {0.5f, -6.0206f}, {0.1f, -20.0f}};
    // The decibel value is 20 · log10(volume): 0.5 gives 20 × -0.30103 = -6.0206 and 0.1 gives
    // -20. Zero has no logarithm, so it is mapped to the floor of -144.
    for (const auto& entry : cases) {
        run->controller->SetGameSFXVolume(entry.volume);
        run->controller->SetMusicSFXVolume(entry.volume);
        EXPECT_NEAR(*run->mixer->GetFloat("SFXVolume"), entry.decibels, 1e-4f) << entry.volume;
        EXPECT_NEAR(*run->mixer->GetFloat("MusicVolume"), entry.decibels, 1e-4f) << entry.volume;
        // The property and the preferences keep the linear volume; only the mixer sees decibels.
        // The fallback of -1 below lies outside the tested volumes, so a missing entry cannot pass
        // for a stored one.
        EXPECT_EQ(run->controller->GameSFXVolume().Value(), entry.volume);
        EXPECT_EQ(run->preferences->GetFloat("MusicVolume", -1.0f)->Value(), entry.volume);
    }
}

TEST_F(AudioControllerTest, WithNothingStoredBothVolumesStartAtFullAndAreStored) {
    EXPECT_EQ(run->controller->GameSFXVolume().Value(), 1.0f);
    EXPECT_EQ(run->controller->MusicSFXVolume().Value(), 1.0f);
    EXPECT_EQ(*run->mixer->GetFloat("SFXVolume"), 0.0f);
    // The default of 1 is written at startup and not merely returned, so both keys exist before
    // any volume has been set.
    EXPECT_TRUE(run->preferences->HasKey("SFXVolume"));
    EXPECT_TRUE(run->preferences->HasKey("MusicVolume"));
}

TEST_F(AudioControllerTest, VolumesSurviveARestartThroughThePreferences) {
    run->controller->SetGameSFXVolume(0.0f);
    run->controller->SetMusicSFXVolume(0.5f);
    run->Frames(1);
    run.reset();  // the engine saves the preferences as it goes

    // This run stands for a restart: only what the first one left in the folder carries over, and
    // the mixer must be set from it without any call to a setter.
    run.emplace(folder.Path());
    EXPECT_EQ(run->controller->GameSFXVolume().Value(), 0.0f);
    EXPECT_EQ(run->controller->MusicSFXVolume().Value(), 0.5f);
    EXPECT_EQ(*run->mixer->GetFloat("SFXVolume"), -144.0f);
    EXPECT_NEAR(*run->mixer->GetFloat("MusicVolume"), -6.0206f, 1e-4f);
}

TEST_F(AudioControllerTest, AChangedAudioConfigurationGetsTheStoredVolumesAgainUntilDisposed) {
    run->controller->SetGameSFXVolume(0.0f);
    // Writing to the mixer directly bypasses the controller, so the preferences still hold volume
    // 0, and the notification must bring back -144 from them.
    run->mixer->SetFloat("SFXVolume", 0.0f);  // a reset mixer
    AudioSystem::Of(*run->engine).NotifyConfigurationChanged(AudioSystem::Device::Changed);
    EXPECT_EQ(*run->mixer->GetFloat("SFXVolume"), -144.0f);

    run->controller->Dispose();
    run->mixer->SetFloat("SFXVolume", 0.0f);
    AudioSystem::Of(*run->engine).NotifyConfigurationChanged(AudioSystem::Device::Changed);
    // After Dispose the controller no longer answers the notification, so the value written by
    // hand stays.
    EXPECT_EQ(*run->mixer->GetFloat("SFXVolume"), 0.0f);
}

TEST_F(AudioControllerTest, ThePoolIsWarmedToTwentySourcesOverFiveFrames) {
    EXPECT_EQ(run->factory->Amount(), 4);
    // Four sources exist from the start, and the other sixteen arrive during these four frames.
    // All twenty are then idle in the pool.
    run->Frames(4);
    EXPECT_EQ(run->factory->Amount(), 20);
    EXPECT_EQ(run->factory->Pool().PooledCount(), 20u);
    EXPECT_EQ(run->factory->Pool().PoolParent()->GetGameObject().Name(), "AudioSource Pool");
}

TEST_F(AudioControllerTest, APlaySetsUpItsSourceAndEndsByItselfAfterTheClipsLength) {
    // Warming is completed first; otherwise sources added during the play would blur the pool
    // counts checked below.
    run->Frames(5);
    auto request = run->Request(1.0f);
    request.Volume = 0.5f;
    request.Pitch = 2.0f;  // the wait still follows the clip's own length
    // Looping does not prolong the play either: it ends after one clip length, like any other.
    request.IsLoop = true;
    request.Position = {3, 4, 0};
    auto handle = run->controller->PlaySoundFX(request);
    auto& playback = AudioRun::Playback(handle);
    AudioSource* source = playback.Source();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->GetGameObject().ActiveSelf());
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->Clip(), request.Clip);
    EXPECT_EQ(source->Volume(), 0.5f);
    EXPECT_EQ(source->Pitch(), 2.0f);
    EXPECT_TRUE(source->Loop());
    EXPECT_EQ(source->OutputAudioMixerGroup(), run->sfx);
    EXPECT_EQ(source->GetComponent<Platform::Engine::Transform>()->Position(), (Platform::Engine::Vector3{3, 4, 0}));
    EXPECT_TRUE(run->tickables->Contains(&AudioRun::Playback(handle)));

    // Three frames make 0.75 s, still within the one-second clip; the fourth reaches its length
    // and ends the play without a Dispose call.
    run->Frames(3);
    EXPECT_TRUE(playback.IsPlaying());
    run->Frames(1);
    EXPECT_FALSE(playback.IsPlaying());
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FALSE(source->GetGameObject().ActiveSelf());
    EXPECT_EQ(run->factory->Pool().PooledCount(), 20u);
    EXPECT_EQ(run->controller->FreePlaybackCount(), 1u);

    // The released source is the next one played.
    handle.reset();
    auto next = run->controller->PlaySoundFX(run->Request(1.0f));
    EXPECT_EQ(AudioRun::Playback(next).Source(), source);
    // With its old handle dropped, the freed playback object is taken up by the new play, and the
    // free count falls from 1 to 0.
    EXPECT_EQ(run->controller->FreePlaybackCount(), 0u);
    EXPECT_EQ(run->factory->Amount(), 20);
}

TEST_F(AudioControllerTest, StoppedGameTimePausesTheSourceAndHoldsItsTimeToDisposal) {
    auto handle = run->controller->PlaySoundFX(run->Request(1.0f));
    auto& playback = AudioRun::Playback(handle);
    run->Frames(1);
    // One frame of 0.25 s has been taken from the clip's 1 s.
    EXPECT_FLOAT_EQ(playback.TimeUntilDisposal(), 0.75f);

    run->engine->Time().SetTimeScale(0.0f);
    run->Frames(1);
    EXPECT_TRUE(playback.Source()->IsPaused());
    // Further frames at time scale 0 must neither resume the source nor count down; otherwise the
    // play would be cut off before the clip had been heard to its end.
    run->Frames(3);
    EXPECT_TRUE(playback.Source()->IsPaused());
    EXPECT_FLOAT_EQ(playback.TimeUntilDisposal(), 0.75f);

    run->engine->Time().SetTimeScale(1.0f);
    // Counting resumes from the held value, 0.75 - 0.25 = 0.5, and the four stopped frames are not
    // made up for.
    run->Frames(1);
    EXPECT_TRUE(playback.Source()->IsPlaying());
    EXPECT_FLOAT_EQ(playback.TimeUntilDisposal(), 0.5f);
}

TEST_F(AudioControllerTest, WithoutAFadeDisposeStopsAndReturnsInTheSameCall) {
    auto handle = run->controller->PlaySoundFX(run->Request(10.0f));
    // The source is taken before Dispose, so that its state can be checked after the play has let
    // go of it.
    AudioSource* source = AudioRun::Playback(handle).Source();
    handle->Dispose();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FALSE(source->GetGameObject().ActiveSelf());
    // Leaving the list of ticked objects belongs to the same call; the next frame no longer
    // reaches the finished play.
    EXPECT_FALSE(run->tickables->Contains(&AudioRun::Playback(handle)));
    EXPECT_EQ(run->controller->FreePlaybackCount(), 1u);
}

TEST_F(AudioControllerTest, AFadeLowersTheVolumeLinearlyOverItsDurationThenStops) {
    run->Frames(1);  // frames of 0.25 s
    auto handle = run->controller->PlaySoundFX(run->Request(10.0f, 1.0f));
    auto& playback = AudioRun::Playback(handle);
    AudioSource* source = playback.Source();
    handle->Dispose();
    handle.reset();  // the fade needs nobody to hold the handle
    EXPECT_TRUE(playback.IsFadingOut());
    // Dispose takes the fade's first step itself, so the first recorded volume is already 0.75:
    // one 0.25 s frame out of a 1 s fade.
    std::vector<float> volumes{source->Volume()};
    for (int frame = 0; frame < 4; ++frame) {
        run->Frames(1);
        volumes.push_back(source->Volume());
        // The volume reaches 0 in the third frame (index 2), but the source is stopped only in the
        // next one, which is why the expected list ends with two zeros.
        EXPECT_EQ(source->IsPlaying(), frame < 3) << frame;
    }
    const std::vector<float> expected{0.75f, 0.5f, 0.25f, 0.0f, 0.0f};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(volumes[i], expected[i], 1e-6f) << i;
    EXPECT_FALSE(source->GetGameObject().ActiveSelf());
    EXPECT_EQ(run->controller->FreePlaybackCount(), 1u);
}

TEST_F(AudioControllerTest, AHandleKeepsItsOwnPlaysSettingsWhenTheRequestIsRefilled) {
    auto modifier = std::make_shared<Halvex::Ticks::CompositeTickable>();
    auto request = run->Request(10.0f, 1.0f);
    request.TimeModifier = modifier;
    auto first = run->controller->PlaySoundFX(request);
    // A play with a time modifier registers itself there, and must take itself out of that same
    // modifier when it ends.
    EXPECT_TRUE(modifier->Contains(&AudioRun::Playback(first)));

    // The same request object, refilled for the next play, as a sound effect does.
    request.FadeOutDuration = 0.0f;
    // Had the first play kept a reference to the request, its Dispose would now find no fade and
    // no modifier to leave.
    request.TimeModifier = nullptr;
    auto second = run->controller->PlaySoundFX(request);

    first->Dispose();
    EXPECT_TRUE(AudioRun::Playback(first).IsFadingOut());  // its own fade, not the refilled 0
    // Five frames outlast the one-second fade, including the final step that stops the source. The
    // second play has a 10 s clip and must be unaffected.
    run->Frames(5);
    EXPECT_FALSE(AudioRun::Playback(first).IsFadingOut());
    EXPECT_FALSE(modifier->Contains(&AudioRun::Playback(first)));  // and its own modifier to leave
    EXPECT_TRUE(AudioRun::Playback(second).IsPlaying());
}

TEST_F(AudioControllerTest, APlayEndsOnceHoweverOftenItsHandleIsDisposedOrTicked) {
    run->Frames(5);
    auto modifier = std::make_shared<Halvex::Ticks::CompositeTickable>();
    // This ticks the modifier in every frame as well, so the play receives 0.25 s twice per frame
    // and reaches its 0.5 s clip length after a single one.
    auto ticksModifier = run->engine->EveryUpdate().Subscribe([&] { modifier->Tick(0.25f); });
    auto request = run->Request(0.5f, 1.0f);
    request.TimeModifier = modifier;  // ticked by both loops, so it ends during a fade's frames
    auto handle = run->controller->PlaySoundFX(request);
    AudioSource* source = AudioRun::Playback(handle).Source();
    run->Frames(1);  // both loops together reach the clip's length: the fade begins
    EXPECT_TRUE(AudioRun::Playback(handle).IsFadingOut());
    handle->Dispose();
    handle->Dispose();
    // Two seconds are more than the fade needs, so the Dispose after this falls on a play that has
    // already ended, while the two before it fell into the fade.
    run->Frames(8);
    handle->Dispose();

    // Exactly 20 means the source went back once. A second return would raise the count and let
    // two later plays share one source.
    EXPECT_EQ(run->factory->Pool().PooledCount(), 20u);
    EXPECT_EQ(run->controller->FreePlaybackCount(), 1u);
    // Two plays now get two different sources.
    auto a = run->controller->PlaySoundFX(run->Request(1.0f));
    auto b = run->controller->PlaySoundFX(run->Request(1.0f));
    EXPECT_NE(AudioRun::Playback(a).Source(), AudioRun::Playback(b).Source());
    EXPECT_EQ(AudioRun::Playback(a).Source(), source);  // the last returned, on top of the pool
    // The subscription captures the local modifier by reference and the run outlives this
    // function, so it has to end here.
    ticksModifier->Dispose();
}

TEST_F(AudioControllerTest, AHandleStillHeldIsNeverGivenToAnotherPlay) {
    auto held = run->controller->PlaySoundFX(run->Request(0.25f));
    run->Frames(2);  // it has ended by itself
    EXPECT_FALSE(AudioRun::Playback(held).IsPlaying());

    auto later = run->controller->PlaySoundFX(run->Request(10.0f));
    // The ended play's object is still referenced by its handle, so the new play must get another
    // one. Otherwise the late Dispose below would cut off a sound its caller does not own.
    EXPECT_NE(later, held);
    held->Dispose();  // late, from code that kept the handle
    EXPECT_TRUE(AudioRun::Playback(later).IsPlaying());
    EXPECT_TRUE(AudioRun::Playback(later).Source()->IsPlaying());
}

TEST(AudioControllerCap, With501SourcesPlayingAFurtherPlayIsSilentAndWarnsOnce) {
    TemporaryFolder folder;
    AudioRun run(folder.Path(), 0);
    std::vector<Platform::Reactive::DisposablePtr> playing;
    // The clips last 100 s and no frame is run in this test, so no source comes back by itself
    // while the limit is being approached.
    const auto request = run.Request(100.0f);
    for (int i = 0; i < 501; ++i) {
        auto handle = run.controller->PlaySoundFX(request);
        ASSERT_FALSE(AudioRun::IsEmpty(handle)) << i;
        playing.push_back(handle);
    }
    EXPECT_EQ(run.factory->Amount(), 501);
    EXPECT_EQ(AudioSystem::Of(*run.engine).PlayingCount(), 501u);

    // Play number 502 gets an empty handle instead of a source. The second refusal must add no
    // further warning, which the comparison with a one-element list checks.
    EXPECT_TRUE(AudioRun::IsEmpty(run.controller->PlaySoundFX(request)));
    EXPECT_TRUE(AudioRun::IsEmpty(run.controller->PlaySoundFX(request)));
    EXPECT_EQ(run.log->Messages(LogLevel::Warning),
              std::vector<std::string>{AudioController::TooManyAudioSourcesWarning});
    EXPECT_EQ(std::string(AudioController::TooManyAudioSourcesWarning),
              "Too many audio sources in pool. Stopped playing every sound as going above this size may severly "
              "affect performance. Consider spawning less SFX.");

    // A source that comes back plays again; the warning is not repeated.
    playing.front()->Dispose();
    EXPECT_FALSE(AudioRun::IsEmpty(run.controller->PlaySoundFX(request)));
    // The new play used the returned source, so the amount stays at 501. The next request is
    // refused again, and the warning count stays at 1 even though the limit was left and reached
    // anew.
    EXPECT_EQ(run.factory->Amount(), 501);
    EXPECT_TRUE(AudioRun::IsEmpty(run.controller->PlaySoundFX(request)));
    EXPECT_EQ(run.log->Count(LogLevel::Warning), 1u);
}

}  // namespace

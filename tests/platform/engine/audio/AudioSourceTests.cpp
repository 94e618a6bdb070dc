/*
 * Checks that audio sources advance with the engine's frames, that mixer groups scale their gain,
 * that voices are given back, and that audio assets load from data. The source tests play a silent
 * clip of one second, so what they look at is position and state and not sound. MixVoices is
 * tested without an engine, on a hand-built voice and a plain output buffer. The last test reads
 * mixers, groups and clips from JSON.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadException.h"
#include "platform/assets/KindRegistry.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioKinds.h"
#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/audio/AudioSystem.h"
#include "platform/engine/audio/Voice.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace {

using namespace Platform::Engine;

class AudioSourceTest : public ::testing::Test, protected Testing::EngineFixture {
protected:
    // Each source gets an object of its own, so a test can deactivate or destroy it without
    // touching another one.
    AudioSource& NewSource(std::shared_ptr<const AudioClip> clip) {
        auto& source = engine.CreateGameObject("Source").AddComponent<AudioSource>();
        source.SetClip(std::move(clip));
        return source;
    }
    // A clip of 1 s at 100 Hz.
    std::shared_ptr<const AudioClip> second = AudioClip::Silent(1.0f, 100);
};

TEST_F(AudioSourceTest, PlaysOnTheFrameClockFromTheFrameAfterItStartedAndStopsAtTheEnd) {
    AudioSource& source = NewSource(second);
    // A frame has already passed when Play is called; none of its 0.25 s may count towards the
    // position.
    engine.Step(0.25f);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.0f);

    engine.Step(0.25f);
    engine.Step(0.5f);
    EXPECT_FLOAT_EQ(source.Time(), 0.75f);
    EXPECT_EQ(AudioSystem::Of(engine).PlayingCount(), 1u);

    // 0.75 + 0.25 reaches the clip's length of 1 s exactly, which already counts as the end: the
    // source stops and rewinds.
    engine.Step(0.25f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.0f);
}

TEST_F(AudioSourceTest, LoopsWrapPausesHoldAndStopRewinds) {
    AudioSource& source = NewSource(second);
    source.SetLoop(true);
    source.Play();
    engine.Step(0.75f);
    // 0.75 + 0.5 = 1.25, which wraps to 0.25 in a clip of 1 s.
    engine.Step(0.5f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.Time(), 0.25f);

    // A paused source does not count as playing but keeps its position, whereas Stop below sets it
    // back to 0.
    source.Pause();
    engine.Step(0.5f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(source.IsPaused());
    EXPECT_FLOAT_EQ(source.Time(), 0.25f);

    source.UnPause();
    source.SetPitch(2.0f);  // twice as fast from the end of the frame on
    // 0.25 s at pitch 2 moves the position by 0.5, from 0.25 to 0.75.
    engine.Step(0.25f);
    EXPECT_FLOAT_EQ(source.Time(), 0.75f);

    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.0f);
}

TEST_F(AudioSourceTest, ADisabledSourceWarnsInsteadOfPlayingAndDisablingStopsIt) {
    AudioSource& source = NewSource(second);
    source.Play();
    source.GetGameObject().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());

    // The object is inactive, so this call leaves the source silent and logs a warning instead of
    // throwing.
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "Can not play a disabled audio source"));

    // Without a clip there is nothing to play, and nothing to warn about.
    source.GetGameObject().SetActive(true);
    source.SetClip(nullptr);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, GroupsAttenuateByTheirExposedDecibelParameters) {
    auto mixer = std::make_shared<AudioMixer>();
    mixer->ExposeParameter("MasterVolume");
    mixer->ExposeParameter("SFXVolume");
    auto master = AudioMixer::CreateGroup(mixer, "Master", nullptr, "MasterVolume");
    // SFX sits below Master, so a source sent to it passes through both volumes. Neither parameter
    // has been set yet, and the gain is just the source's own 0.5.
    auto sfx = AudioMixer::CreateGroup(mixer, "SFX", master, "SFXVolume");

    AudioSource& source = NewSource(second);
    source.SetVolume(0.5f);
    source.SetOutputAudioMixerGroup(sfx);
    EXPECT_FLOAT_EQ(source.EffectiveGain(), 0.5f);

    // Decibels become a factor of 10^(dB/20): -6.0206 dB is about 0.5, and 0.5 * 0.5 = 0.25.
    EXPECT_TRUE(mixer->SetFloat("SFXVolume", -6.0206f));
    EXPECT_NEAR(source.EffectiveGain(), 0.25f, 1e-5f);
    // By the formula alone, -144 dB would leave a factor of about 6e-8 and -80 dB one of 0.0001.
    // The exact comparison with 0 requires such low levels to be full silence.
    EXPECT_TRUE(mixer->SetFloat("SFXVolume", -144.0f));
    EXPECT_EQ(source.EffectiveGain(), 0.0f);
    EXPECT_TRUE(mixer->SetFloat("SFXVolume", 0.0f));
    EXPECT_TRUE(mixer->SetFloat("MasterVolume", -80.0f));  // a muted parent mutes its children
    EXPECT_EQ(source.EffectiveGain(), 0.0f);

    // A refused write returns false and changes nothing: after the NaN, SFXVolume still reads 0.
    // Reading an unknown name gives nullopt, which sets it apart from a parameter that is 0.
    EXPECT_FALSE(mixer->SetFloat("Missing", 0.0f));
    EXPECT_FALSE(mixer->SetFloat("SFXVolume", std::nanf("")));
    EXPECT_EQ(mixer->GetFloat("SFXVolume"), 0.0f);
    EXPECT_EQ(mixer->GetFloat("Missing"), std::nullopt);
    // Clearing takes the parameter from -80 back to 0, the value it is expected to have when
    // nothing is set.
    EXPECT_TRUE(mixer->ClearFloat("MasterVolume"));
    EXPECT_EQ(mixer->GetFloat("MasterVolume"), 0.0f);
}

TEST_F(AudioSourceTest, AReplacedBackEndRaisesTheConfigurationEventAndKeepsTheSounds) {
    AudioSystem& audio = AudioSystem::Of(engine);
    std::vector<bool> raised;
    auto listening = audio.OnAudioConfigurationChanged().Add([&](bool device) { raised.push_back(device); });
    AudioSource& source = NewSource(second);
    source.Play();

    // A new back end raises the event with true, and the notification for the same device raises
    // it with false, hence the two values below in that order.
    audio.SetBackend(std::make_unique<NullAudioBackend>());
    audio.NotifyConfigurationChanged(AudioSystem::Device::Same);
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));
    // The playing state has to survive the exchange; the source is not started again.
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(audio.Backend().Name(), "null");
}

TEST_F(AudioSourceTest, DestroyedSourcesGiveTheirVoiceBack) {
    AudioSource& first = NewSource(second);
    first.Play();
    EXPECT_EQ(AudioSystem::Of(engine).VoiceCount(), 1u);
    // The voice is given back during this call, without a step, so the next source brings the
    // count to 1 and not 2.
    engine.DestroyImmediate(first.GetGameObject());
    EXPECT_EQ(AudioSystem::Of(engine).VoiceCount(), 0u);
    NewSource(second).Play();
    EXPECT_EQ(AudioSystem::Of(engine).VoiceCount(), 1u);
}

TEST(MixVoices, SpreadsMonoResamplesAppliesGainAndEndsTheVoice) {
    // 4 frames at 2 Hz mixed into a 4 Hz stereo output: each clip frame lasts
    // two output frames, the second one halfway to the next frame.
    auto clip = std::make_shared<AudioClip>(std::vector<float>{0.0f, 1.0f, 0.5f, 0.5f}, 1, 2);
    std::vector<Voice> voices(1);
    voices[0] = Voice{.clip = clip, .gain = 0.5f, .playing = true, .inUse = true};
    // Ten frames of two interleaved channels. The clip fills just eight of them, which leaves room
    // to see what happens after its end.
    std::vector<float> out(2 * 10, 0.0f);
    MixVoices(voices, out.data(), 10, 2, 4);
    // Read in half-frame steps the clip gives 0, 0.5, 1, 0.75 and then 0.5 four times, since the
    // last frame has no successor to blend with. A gain of 0.5 halves these, and each value is
    // written once per channel. The last two frames keep the zeros the buffer started with.
    const std::vector<float> expected = {0.0f,  0.0f,  0.25f, 0.25f, 0.5f,  0.5f,  0.375f, 0.375f, 0.25f, 0.25f,
                                         0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.0f,   0.0f,   0.0f,  0.0f};
    for (std::size_t i = 0; i < out.size(); ++i) EXPECT_FLOAT_EQ(out[i], expected[i]) << i;
    EXPECT_FALSE(voices[0].playing);
}

TEST(AudioAssets, ClipsMixersAndGroupsLoadFromData) {
    // Supplies the log that receives the warning counted below.
    Testing::EngineFixture fixture;
    Platform::Assets::AssetDatabase database;
    // The sound folder is one that should not exist, so the file named by the Click entry cannot
    // be found.
    RegisterAudioKinds(database.Kinds(), "/nonexistent-sounds");
    database.LoadFromString("audio/all", R"([
        {"kind": "AudioMixer", "name": "audio/Mixer",
         "exposedParameters": [{"name": "SFXVolume"}, {"name": "MusicVolume", "value": -10}]},
        {"kind": "AudioMixerGroup", "name": "audio/Master", "mixer": {"ref": "audio/Mixer"}},
        {"kind": "AudioMixerGroup", "name": "audio/SFX", "mixer": {"ref": "audio/Mixer"},
         "parent": {"ref": "audio/Master"}, "volumeParameter": "SFXVolume"},
        {"kind": "AudioClip", "name": "audio/Pause", "length": 0.5},
        {"kind": "AudioClip", "name": "audio/Click", "file": "click.wav"}
    ])");
    auto mixer = database.Get<AudioMixer>("audio/Mixer");
    auto sfx = database.Get<AudioMixerGroup>("audio/SFX");
    EXPECT_EQ(mixer->GetFloat("MusicVolume"), -10.0f);
    // Like the name of an animation clip, the group name is the last part of the asset name.
    EXPECT_EQ(sfx->GroupName(), "SFX");
    EXPECT_EQ(sfx->Parent()->GroupName(), "Master");
    EXPECT_FLOAT_EQ(database.Get<AudioClip>("audio/Pause")->Length(), 0.5f);
    // A missing sound file does not fail the load: the clip is there with length 0, and a single
    // warning is logged.
    EXPECT_EQ(database.Get<AudioClip>("audio/Click")->Length(), 0.0f);
    EXPECT_EQ(fixture.log->Count(LogLevel::Warning), 1u);

    // A parameter name used twice in one mixer does fail the load, unlike the missing sound file
    // above.
    EXPECT_THROW(database.LoadFromString("audio/bad", R"({"kind": "AudioMixer",
        "exposedParameters": [{"name": "A"}, {"name": "A"}]})"),
                 Platform::Assets::AssetLoadException);
}

}  // namespace

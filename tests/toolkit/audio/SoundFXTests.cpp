/*
 * Exercises SoundFX from a Play call down to the audio source that sounds, along with the random
 * draws, the authored asset form and the volume toggles. The fixture gives every test its own data
 * folder and its own AudioRun, so no volume or play time carries over between tests. Game time
 * stands still unless a test calls Frames, which makes the throttle checks exact.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "core/ticks/CompositeTickableReactiveAsset.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadException.h"
#include "platform/engine/audio/AudioKinds.h"
#include "platform/engine/audio/AudioSystem.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/runtime/Random.h"
#include "tests/toolkit/audio/AudioTestSupport.h"
#include "toolkit/audio/AudioToggles.h"
#include "toolkit/audio/SoundFX.h"
#include "toolkit/audio/SoundFXReactiveAsset.h"

namespace {

using namespace Halvex::Audio;
using Halvex::Audio::Testing::AudioRun;
using Platform::Engine::AudioClip;
using Platform::Engine::AudioSystem;
using Platform::Engine::Testing::TemporaryFolder;

class SoundFXTest : public ::testing::Test {
protected:
    // Returns a fresh config with one silent clip on the run's SFX group. Tests adjust their copy
    // before they hand it to SoundFX, which takes its configs at construction.
    SoundFXConfig Config(float minTimeBetweenPlays) const {
        SoundFXConfig config;
        config.Channel = run.sfx;
        config.Clips = {std::make_shared<AudioClip>(std::vector<float>(50, 0.0f), 1, 100)};  // 0.5 s
        config.MinTimeBetweenPlays = minTimeBetweenPlays;
        return config;
    }

    // Must come before run, whose initializer reads the path. The reverse order at destruction
    // also ends the run before the folder object goes.
    TemporaryFolder folder;
    AudioRun run{folder.Path()};
};

TEST_F(SoundFXTest, PlaysCloserThanTheThrottleAreDropped) {
    SoundFX sound({Config(1.0f)}, run.controller);
    // lastPlayTime starts at 0: nothing plays in the first second of game time.
    EXPECT_TRUE(AudioRun::IsEmpty(sound.Play()));
    // The gap since time 0 is now exactly the 1 s throttle, and a gap equal to the throttle is
    // enough to play.
    run.Frames(4);  // 1 s
    auto first = sound.Play();
    EXPECT_FALSE(AudioRun::IsEmpty(first));
    // Now at 1.75 s, only 0.75 s after the first sound, so the next play is dropped.
    run.Frames(3);
    EXPECT_TRUE(AudioRun::IsEmpty(sound.Play({1, 2, 3})));
    // At 2 s the gap to the sound at 1 s is full again. The dropped play at 1.75 s did not restart
    // the wait, or only 0.25 s would have passed.
    run.Frames(1);
    EXPECT_FALSE(AudioRun::IsEmpty(sound.Play()));
}

TEST_F(SoundFXTest, WithoutAThrottleEveryPlaySoundsAndTheRequestCarriesTheConfig) {
    SoundFXConfig config = Config(0.0f);
    config.MinVolume = 0.25f;
    config.MaxVolume = 0.75f;
    config.MinPitch = config.MaxPitch = 1.5f;
    config.IsLoop = true;
    auto modifier = std::make_shared<Halvex::Ticks::CompositeTickable>();
    auto modifierAsset = std::make_shared<Halvex::Ticks::CompositeTickableReactiveAsset>();
    modifierAsset->ResetValue();
    modifierAsset->SetValue(modifier);
    config.TimeModifier = modifierAsset;
    SoundFX sound({config}, run.controller);

    // Both plays happen at game time 0 with no frame between them, which a throttle above zero
    // would have blocked.
    auto a = sound.Play({5, 0, 0});
    auto b = sound.Play();
    ASSERT_FALSE(AudioRun::IsEmpty(a));
    ASSERT_FALSE(AudioRun::IsEmpty(b));
    auto* source = AudioRun::Playback(a).Source();
    // The volume is drawn at random, so only its bounds can be checked. The pitch bounds are
    // equal, which allows an exact comparison below.
    EXPECT_GE(source->Volume(), 0.25f);
    EXPECT_LE(source->Volume(), 0.75f);
    EXPECT_EQ(source->Pitch(), 1.5f);
    EXPECT_TRUE(source->Loop());
    EXPECT_EQ(source->Clip(), config.Clips[0]);
    // One entry for a and one for b: both plays joined the tickable held by the TimeModifier
    // asset.
    EXPECT_EQ(modifier->Count(), 2u);
    EXPECT_EQ(AudioSystem::Of(*run.engine).PlayingCount(), 2u);
}

// Covers a sound without configs and a config without clips. The throttle of the second is 0, so
// its silence comes from the missing clip and not from the time.
TEST_F(SoundFXTest, ASoundWithNothingToPlayStaysSilent) {
    SoundFXConfig empty = Config(0.0f);
    empty.Clips.clear();
    EXPECT_TRUE(AudioRun::IsEmpty(SoundFX({}, run.controller).Play()));
    EXPECT_TRUE(AudioRun::IsEmpty(SoundFX({empty}, run.controller).Play()));
}

TEST_F(SoundFXTest, TheRandomDrawsStayInTheirRanges) {
    auto& random = run.engine->FindOrAttach<Platform::Runtime::Random>();
    // A fixed seed makes the draws repeat from run to run.
    random.SetSeed(7);
    std::vector<int> seen(3, 0);
    for (int i = 0; i < 300; ++i) {
        // The integer range leaves out its upper bound: a draw of 3 would index past the three
        // counters.
        ++seen[static_cast<std::size_t>(random.Range(0, 3))];
        // The bounds are given in reverse on purpose; the draw still falls between 1 and 2.
        const float value = random.Range(2.0f, 1.0f);
        ASSERT_GE(value, 1.0f);
        ASSERT_LE(value, 2.0f);
    }
    // An even spread would be about 100 per value, so 50 leaves wide room for chance.
    for (int count : seen) EXPECT_GT(count, 50);
    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_EQ(random.Range(0.5f, 0.5f), 0.5f);
}

TEST_F(SoundFXTest, AnAuthoredSoundLoadsWithItsReferencesAndPlaysThroughItsAsset) {
    Platform::Assets::AssetDatabase database;
    // The kinds have to be registered before the load below, which looks up each entry's "kind".
    Platform::Engine::RegisterAudioKinds(database.Kinds(), folder.Path());
    Halvex::Ticks::RegisterTickAssetKinds(database.Kinds());
    RegisterAudioAssetKinds(database.Kinds());
    database.LoadFromString("audio/all", R"([
        {"kind": "AudioMixer", "name": "audio/Mixer", "exposedParameters": [{"name": "SFXVolume"}]},
        {"kind": "AudioMixerGroup", "name": "audio/SFX", "mixer": {"ref": "audio/Mixer"}, "volumeParameter": "SFXVolume"},
        {"kind": "AudioClip", "name": "audio/Click", "length": 0.5},
        {"kind": "SoundFXReactiveAsset", "name": "audio/ClickSound", "Id": "Click",
         "configs": [{"Channel": {"ref": "audio/SFX"}, "Clips": [{"ref": "audio/Click"}],
                      "MinVolume": 0.5, "MaxVolume": 0.5, "FadeOutDuration": 0.2}]}
    ])");
    auto asset = database.Get<SoundFXReactiveAsset>("audio/ClickSound");
    ASSERT_EQ(asset->configs.size(), 1u);
    EXPECT_EQ(asset->configs[0].FadeOutDuration, 0.2f);
    EXPECT_EQ(asset->configs[0].Channel, database.Get<Platform::Engine::AudioMixerGroup>("audio/SFX"));

    EXPECT_THROW(asset->Play(), Platform::Runtime::NullReferenceException);  // nothing bound yet
    // Binds a playable SoundFX built from the asset's own configs; from here on Play and Stop on
    // the asset reach it.
    asset->SetValue(asset->ToSoundFX(run.controller));
    asset->Play({1, 1, 0});
    asset->Stop();
    // No frame has run since Stop, so the 0.2 s fade-out has not passed and the source still
    // counts as playing.
    EXPECT_EQ(AudioSystem::Of(*run.engine).PlayingCount(), 1u);

    // An entry with no clips and no channel is refused while loading, not at its first Play.
    EXPECT_THROW(
        database.LoadFromString("audio/bad", R"({"kind": "SoundFXReactiveAsset", "configs": [{"Clips": []}]})"),
        Platform::Assets::AssetLoadException);
}

TEST_F(SoundFXTest, TheTogglesShowAndSetTheVolumes) {
    run.controller->SetMusicSFXVolume(0.0f);
    auto& settings = run.engine->CreateGameObject("Settings");
    // Kept inactive while the components are wired, so that the models are set before activation
    // brings the toggles in line with them.
    settings.SetActive(false);
    auto& musicObject = settings.CreateChild("Music");
    auto& musicToggle = musicObject.AddComponent<Platform::Engine::Toggle>();
    auto& music = musicObject.AddComponent<AudioMusicToggle>();
    auto& sfxObject = settings.CreateChild("SFX");
    auto& sfxToggle = sfxObject.AddComponent<Platform::Engine::Toggle>();
    auto& sfx = sfxObject.AddComponent<AudioSFXToggle>();
    music.Reset();
    sfx.Reset();
    // Reset found the Toggle on the same game object.
    EXPECT_EQ(music.toggle.Get(), &musicToggle);
    music.Model()->Set(run.controller);
    sfx.Model()->Set(run.controller);
    // Set against the stored volume of 0, so the check after activation proves that the model
    // overwrites the toggle and not the other way round.
    musicToggle.SetIsOn(true);
    settings.SetActive(true);
    EXPECT_FALSE(musicToggle.IsOn());
    EXPECT_TRUE(sfxToggle.IsOn());

    musicToggle.SetIsOn(true);
    sfxToggle.SetIsOn(false);
    EXPECT_EQ(run.controller->MusicSFXVolume().Value(), 1.0f);
    EXPECT_EQ(run.controller->GameSFXVolume().Value(), 0.0f);
    // Follows the change one step further: a volume of 0 reaches the mixer parameter as -144.
    EXPECT_EQ(*run.mixer->GetFloat("SFXVolume"), -144.0f);

    settings.SetActive(false);  // the presenters let go of the toggles
    sfxToggle.SetIsOn(true);
    EXPECT_EQ(run.controller->GameSFXVolume().Value(), 0.0f);
}

}  // namespace

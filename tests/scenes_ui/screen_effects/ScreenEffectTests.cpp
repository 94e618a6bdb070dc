/*
 * Checks how a screen effect is started, timed and ended. A `ScreenEffect` hands out a task from
 * `Play`, and that task ends when `MarkAsCompleted` is called, either by the test itself or by a
 * player that has waited long enough. The fixture puts one effect into one asset and gives that
 * asset to each presenter it adds, so several players can react to the same effect. Time passes
 * only through `engine.Step`, which makes the expected moment of completion a matter of counting
 * frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/LegacyAnimation.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/runtime/Exceptions.h"
#include "scenes_ui/screen_effects/Presentation/PlayScreenEffectOnEnable.h"
#include "scenes_ui/screen_effects/Presentation/ScreenEffectParticlesPlayer.h"
#include "scenes_ui/screen_effects/Presentation/ScreenEffectPlayer.h"
#include "scenes_ui/screen_effects/ScreenEffect.h"
#include "scenes_ui/screen_effects/ScreenEffectReactiveAsset.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace {

using Halvex::ScreenEffects::IScreenEffect;
using Halvex::ScreenEffects::ScreenEffect;
using Halvex::ScreenEffects::ScreenEffectReactiveAsset;
using Halvex::ScreenEffects::Presentation::PlayScreenEffectOnEnable;
using Halvex::ScreenEffects::Presentation::ScreenEffectParticlesPlayer;
using Halvex::ScreenEffects::Presentation::ScreenEffectPlayer;
using Platform::Engine::GameObject;
using Platform::Engine::Handle;
using Platform::Engine::ParticleSystem;

// An animation whose default clip lasts `length` seconds (none: no clip).
Platform::Engine::LegacyAnimation& AddClipPlayer(GameObject& object, std::optional<float> length) {
    auto& animation = object.AddComponent<Platform::Engine::LegacyAnimation>();
    // Automatic play is off, so a clip found running was started by the player under test and not
    // by the component itself.
    animation.playAutomatically = false;
    if (length) {
        auto clip = std::make_shared<Platform::Engine::AnimationClip>("effect");
        clip->SetLength(*length);
        animation.SetClip(clip);
    }
    return animation;
}

struct EffectFixture : Platform::Engine::Testing::EngineFixture {
    std::shared_ptr<ScreenEffect> effect = std::make_shared<ScreenEffect>();
    // This initialiser reads `effect`, so `effect` has to stay declared above it: members are
    // initialised in the order of their declaration.
    std::shared_ptr<ScreenEffectReactiveAsset> asset = [this] {
        auto created = std::make_shared<ScreenEffectReactiveAsset>();
        created->ResetValue();
        created->SetValue(effect);
        return created;
    }();

    template <class Presenter>
    Presenter& AddPresenter(GameObject& object) {
        // Wired while inactive, as a scene is, so the first enable sees the asset.
        const bool active = object.ActiveSelf();
        // The state found on entry is put back at the end, so a caller that made the object
        // inactive itself can go on wiring the returned presenter before the first enable.
        object.SetActive(false);
        auto& presenter = object.AddComponent<Presenter>();
        presenter.Model()->SetAsset(asset);
        object.SetActive(active);
        return presenter;
    }

    // Steps frames of `frame` seconds until `seconds` of game time passed.
    void RunFor(float seconds, float frame = 0.1f) {
        // The small tolerance absorbs the rounding of repeated float additions. For 0.9 s in steps
        // of 0.1f the sum lands close to 0.9 after nine steps, and the bound of 0.8999 prevents a
        // tenth.
        for (float t = 0; t < seconds - 1e-4f; t += frame) engine.Step(frame);
    }
};

TEST(ScreenEffect, PlayCompletesAtMarkAsCompletedAndCanPlayAgain) {
    Platform::Engine::Testing::EngineFixture f;
    ScreenEffect effect;
    auto task = effect.Play();
    EXPECT_TRUE(effect.IsPlaying()->Value());
    // The inner catch checks the message and throws again, because `EXPECT_THROW` must still see
    // the exception to check its type.
    EXPECT_THROW(
        {
            try {
                effect.Play().Forget();
            } catch (const Platform::Runtime::InvalidOperationException& error) {
                EXPECT_STREQ(error.what(), "Screen effect is already playing");
                throw;
            }
        },
        Platform::Runtime::InvalidOperationException);
    EXPECT_FALSE(task.IsCompleted()) << "the failed start leaves the running play untouched";

    effect.MarkAsCompleted();
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_FALSE(effect.IsPlaying()->Value());

    auto again = effect.Play();
    EXPECT_FALSE(again.IsCompleted());
    effect.MarkAsCompleted();
    effect.MarkAsCompleted();  // while not playing: only stays not playing
    EXPECT_TRUE(again.IsCompletedSuccessfully());
    EXPECT_FALSE(effect.IsPlaying()->Value());
}

TEST(ScreenEffect, PlayerWaitsTheClipOrTheCustomDuration) {
    // The clip lasts 1 s and the custom duration is 0.5 s, so the two runs end at different times
    // and show which of the two the player waited for.
    for (bool custom : {false, true}) {
        EffectFixture f;
        auto& object = f.engine.CreateGameObject("Effect");
        auto& clip = AddClipPlayer(object, 1.0f);
        auto& player = f.AddPresenter<ScreenEffectPlayer>(object);
        player.animation = Handle<Platform::Engine::LegacyAnimation>(&clip);
        player.useCustomDuration = custom;
        player.duration = 0.5f;
        f.engine.Step(0.1f);

        auto task = f.effect->Play();
        EXPECT_TRUE(clip.IsPlaying());
        const float expected = custom ? 0.5f : 1.0f;
        // Stops one frame before the end: four frames for the custom 0.5 s, nine for the 1 s clip.
        // The single step below must then complete the task.
        f.RunFor(expected - 0.1f);
        EXPECT_FALSE(task.IsCompleted()) << "custom " << custom;
        f.engine.Step(0.1f);
        EXPECT_TRUE(task.IsCompletedSuccessfully()) << "custom " << custom;
    }
}

TEST(ScreenEffect, PlayerThatReceivesAPlayingEffectStartsAtOnce) {
    EffectFixture f;
    auto task = f.effect->Play();
    auto& object = f.engine.CreateGameObject("Effect");
    // The object stays inactive until the animation handle is set two lines below. The enable is
    // then the moment at which the player meets an effect that is already playing.
    object.SetActive(false);
    auto& clip = AddClipPlayer(object, std::nullopt);  // no clip: a warning, and the effect still ends
    f.AddPresenter<ScreenEffectPlayer>(object).animation = Handle<Platform::Engine::LegacyAnimation>(&clip);
    object.SetActive(true);
    f.engine.Step(0.1f);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_FALSE(f.log->Entries().empty());
}

TEST(ScreenEffect, ParticlesPlayerWaitsTheLongestSystemAndTheFirstPlayerToFinishCompletes) {
    EffectFixture f;
    auto& object = f.engine.CreateGameObject("Particles");
    auto& shortSystem = object.CreateChild("Short").AddComponent<ParticleSystem>();
    auto& longSystem = object.CreateChild("Long").AddComponent<ParticleSystem>();
    shortSystem.main.duration = 0.5f;
    longSystem.main.duration = 1.2f;
    auto& particles = f.AddPresenter<ScreenEffectParticlesPlayer>(object);
    particles.particleSystems = {Handle<ParticleSystem>(&shortSystem), Handle<ParticleSystem>(&longSystem)};
    // A second, slower player on the same effect.
    auto& slow = f.AddPresenter<ScreenEffectParticlesPlayer>(f.engine.CreateGameObject("Slow"));
    // This player has no particle systems, so its wait comes from the custom duration alone: 3 s,
    // well past the 1.2 s of the longest system above.
    slow.useCustomDuration = true;
    slow.duration = 3;
    f.engine.Step(0.1f);

    auto task = f.effect->Play();
    EXPECT_TRUE(shortSystem.IsPlaying() && longSystem.IsPlaying());
    // Eleven frames make 1.1 s. The short system's 0.5 s is long over, so a task that is still
    // open shows that the longest one counts.
    f.RunFor(1.1f);
    EXPECT_FALSE(task.IsCompleted());
    f.RunFor(0.2f);  // 1.2 s lies within these frames (0.1f does not add up to it exactly)
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_FALSE(f.effect->IsPlaying()->Value());

    // The slower player's later completion changes nothing.
    f.RunFor(2.0f);
    // By now 1.1 + 0.2 + 2.0 = 3.3 s have run since the start, which is past the slow player's 3
    // s.
    EXPECT_FALSE(f.effect->IsPlaying()->Value());
}

TEST(ScreenEffect, PlayOnEnableStartsEveryEnableAndReportsAStillPlayingEffect) {
    EffectFixture f;
    auto& object = f.engine.CreateGameObject("OnEnable");
    object.SetActive(false);
    f.AddPresenter<PlayScreenEffectOnEnable>(object);
    object.SetActive(true);
    EXPECT_TRUE(f.effect->IsPlaying()->Value());
    EXPECT_TRUE(f.log->Entries().empty());

    // No player is attached here to mark the effect as completed, so it is still playing when the
    // object is enabled again.
    object.SetActive(false);
    object.SetActive(true);  // still playing: the failure reaches the log
    // An assertion that ends the test, since `back()` on an empty list would be undefined
    // behaviour.
    ASSERT_FALSE(f.log->Entries().empty());
    EXPECT_NE(f.log->Entries().back().Message.find("Screen effect is already playing"), std::string::npos);
    EXPECT_TRUE(f.effect->IsPlaying()->Value());
}

}  // namespace

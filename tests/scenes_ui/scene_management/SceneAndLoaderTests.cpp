/*
 * Checks how a scene looks up components, how loaders drive a scene's flag, and how a presenter
 * plays the two clips of a screen transition. The scene and its manual loader meet in a shared
 * reactive flag, which the loader writes and the scene exposes. Time in the engine moves only when
 * a test steps it, so the frame counts decide how far a load or a clip has come.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/animation/LegacyAnimation.h"
#include "platform/tasks/Waits.h"
#include "scenes_ui/scene_management/ISceneLoader.h"
#include "scenes_ui/scene_management/ManualSceneLoader.h"
#include "scenes_ui/scene_management/Presentation/ScreenTransitionPresenter.h"
#include "scenes_ui/scene_management/ScreenTransition.h"
#include "tests/scenes_ui/scene_management/SceneManagementTestSupport.h"

namespace Halvex::SceneManagement {
namespace {

class Marker : public Platform::Engine::Component {};

struct SceneTest : Testing::NavigationFixture, ::testing::Test {};

TEST_F(SceneTest, ComponentLookupFollowsTheLoadedSceneInactiveObjectsIncluded) {
    Platform::Engine::Handle<Marker> expected;
    scenes.RegisterScene("A", [&](Platform::Engine::SceneBuilder& builder) {
        auto& first = builder.CreateRoot("first");
        auto& hidden = first.CreateChild("hidden");
        // The inactive child comes before the active marker on "second", so a lookup that skipped
        // inactive objects would return the wrong component.
        hidden.SetActive(false);
        expected = Platform::Engine::Handle<Marker>(hidden.AddComponent<Marker>());
        builder.CreateRoot("second").AddComponent<Marker>();
    });
    ScenePtr scene = MakeScene("A", Flag());
    // Starts as a real component outside the scene, so the null check below proves that a failed
    // lookup clears the caller's pointer.
    Marker* found = &engine.CreateGameObject("elsewhere").AddComponent<Marker>();
    EXPECT_FALSE(scene->TryGetComponentInScene(found));
    EXPECT_EQ(found, nullptr);

    (void)scenes.LoadSceneAsync("A", Platform::Engine::LoadSceneMode::Additive);
    Frames(1);
    EXPECT_TRUE(scene->TryGetComponentInScene(found));
    EXPECT_EQ(found, expected.Get());
}

// A loader that remembers what it was given.
class RecordingLoader final : public ISceneLoader {
public:
    void Load(const std::optional<std::string>& source) override { sources.push_back(source); }
    void Unload() override {}
    ScenePtr Scene() const override { return nullptr; }
    std::vector<std::optional<std::string>> sources;
};

TEST_F(SceneTest, ManualLoadersSetTheirFlagAndTheExtensionPassesNoSource) {
    auto flag = Flag();
    ScenePtr scene = MakeScene("A", flag);
    ManualSceneLoader loader(scene, flag);
    int changes = 0;
    // Subscribing calls back at once with false, so the count is 1 before the first Load. Setting
    // true makes it 2, and the second Load writes the same value, which is not reported.
    auto watch = scene->ShouldBeLoaded()->Subscribe([&](bool) { ++changes; });
    loader.Load(std::string("ignored"));
    loader.Load(std::nullopt);
    EXPECT_TRUE(flag->Value());
    EXPECT_EQ(changes, 2);  // the current value, then one change
    loader.Unload();
    EXPECT_FALSE(flag->Value());
    EXPECT_EQ(loader.Scene(), scene);

    RecordingLoader recording;
    // The call without a source must reach the loader as an empty optional, not as an empty
    // string.
    SceneLoaderExtensions::Load(recording);
    ASSERT_EQ(recording.sources.size(), 1u);
    EXPECT_FALSE(recording.sources[0].has_value());
}

// A clip of half a second.
std::shared_ptr<Platform::Engine::AnimationClip> HalfSecondClip(std::string name) {
    auto clip = std::make_shared<Platform::Engine::AnimationClip>(std::move(name));
    clip->AddCurve("", Platform::Engine::AnimatedProperty::CanvasGroupAlpha,
                   Platform::Tweening::AnimationCurve::Linear(0, 0, 0.5f, 1));
    return clip;
}

TEST_F(SceneTest, TheTransitionPresenterMarksEachPhaseAfterItsClip) {
    auto transition = std::make_shared<ScreenTransition>();
    auto& object = engine.CreateGameObject("Transitions");
    // Stays inactive until the clips, their names and the model are set, so that the presenter is
    // first enabled with everything in place.
    object.SetActive(false);
    auto& clips = object.AddComponent<Platform::Engine::LegacyAnimation>();
    clips.AddClip(HalfSecondClip("cover"));
    clips.AddClip(HalfSecondClip("uncover"));
    auto& presenter = object.AddComponent<Presentation::ScreenTransitionPresenter>();
    presenter.animation = clips;
    presenter.startTransitionClip = "cover";
    presenter.completeTransitionClip = "uncover";
    presenter.Model()->Set(transition);
    object.SetActive(true);

    // The work is already complete, so the middle phase takes no time and uncovering follows
    // directly on covering.
    Platform::Tasks::Task<void> run = transition->OpenTransition([] { return Platform::Tasks::CompletedTask(); });
    EXPECT_TRUE(clips.IsPlaying("cover"));
    // Six steps make 0.6 s, past the 0.5 s cover clip but too short for the uncover clip to end as
    // well. The next six bring the total to 1.2 s, past both clips.
    for (int i = 0; i < 6; ++i) engine.Step(0.1f);
    EXPECT_TRUE(clips.IsPlaying("uncover"));
    EXPECT_FALSE(run.IsCompleted());
    for (int i = 0; i < 6; ++i) engine.Step(0.1f);
    EXPECT_TRUE(run.IsCompletedSuccessfully());
}

}  // namespace
}  // namespace Halvex::SceneManagement

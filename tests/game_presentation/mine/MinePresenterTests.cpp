/*
 * Checks how the mine's presenters turn game state into sprites, marks, buttons, particles and
 * positions. The fixture wraps the running game's controllers in reactive assets and puts them,
 * with solid-colour sprites, into the template settings that PresenterOf uses for each rock. A
 * test then changes the mine through the game, steps frames where the result needs them, and reads
 * the presenter's components or a rendered picture. Objects are filled while inactive and
 * activated last, so their presenters start with a model in place.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game_presentation/mine/CollectibleGemPresenter.h"
#include "game_presentation/mine/CrystalBeetlePresenter.h"
#include "game_presentation/mine/MineTemplates.h"
#include "game_presentation/mine/RockHitFeedback.h"
#include "game_presentation/mine/RockPresenter.h"
#include "game_presentation/sprites/GameSprites.h"
#include "platform/engine/ui/Transform.h"
#include "tests/game/fixture/GameFixture.h"
#include "tests/game_presentation/kit/PresentationTestKit.h"

namespace Halvex::Cragwight::Mine::Presentation {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::SpritePtr;
using Testing::AssetOf;
using Testing::SolidSprite;
using Neighbours = RockPresenter::Neighbours;

// Colours are 0xRRGGBBAA. Each pair differs in some colour channel by far more than the default
// tolerance of Near, so a sampled pixel can match only one of them.
constexpr std::uint32_t Fog = 0x101018FF;
constexpr std::uint32_t PlainTile = 0x806040FF;
constexpr std::uint32_t NorthTile = 0x40A040FF;
constexpr std::uint32_t DefaultMark = 0xFFFF00FF;
constexpr std::uint32_t HighMark = 0xFF0000FF;

TEST(RockTileRules, NeighboursMatchWhenEveryRequiredSideIsWalkable) {
    const Neighbours all{true, true, true, true, true, true, true, true};
    const Neighbours none{};
    const Neighbours north{.North = true};
    const Neighbours northEast{.North = true, .East = true};
    struct Case {
        Neighbours rule;
        Neighbours observed;
        bool matches;
    };
    // A side set in the rule must be open in the observed cell; a side left unset does not matter.
    // So north accepts north plus east, but north plus east rejects north alone. The last two rows
    // check diagonals, where an open north-east does not stand in for a required north-west.
    const Case cases[] = {
        {none, none, true},
        {none, all, true},
        {north, none, false},
        {north, north, true},
        {north, northEast, true},
        {northEast, north, false},
        {all, all, true},
        {all, northEast, false},
        {Neighbours{.SouthWest = true}, all, true},
        {Neighbours{.NorthWest = true}, Neighbours{.NorthEast = true}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.rule.Matches(c.observed), c.matches);
}

// The fixture's first mine: 5 x 4 rocks from (-2, -2) down, the shaft (0, 0)
// and (0, -1) open; (0, -2) can be dug, its neighbours are seen.
class MinePresenters : public ::testing::Test {
protected:
    void SetUp() override {
        mineAsset = AssetOf<IMineController>(MinePtr());
        markerAsset = AssetOf<IRockMineMarkerController>(MarkerPtr());
        settings.mineController = mineAsset;
        settings.rockMineMarkerController = markerAsset;
        // The fixture keeps this asset too, so a test can switch scrolling on and off after its
        // rocks are built.
        settings.isScrollingCamera = scrolling;
        settings.fogOfWarSprite = SolidSprite("fog", Fog);
        settings.defaultMark = SolidSprite("mark", DefaultMark, 16, 16);
        settings.highPriorityMark = SolidSprite("high", HighMark, 16, 16);
        // Order matters, because the first matching rule wins. A rock open to the north takes
        // "north"; the empty rule behind "plain" matches all the others, so "never" would appear
        // only if a later match could override an earlier one.
        settings.tileRules = {{SolidSprite("north", NorthTile), Neighbours{.North = true}},
                              {SolidSprite("plain", PlainTile), Neighbours{}},
                              {SolidSprite("never", 0x0000FFFF), Neighbours{}}};
    }

    MineControllerPtr MinePtr() { return game.Container().Get<IMineController>(); }
    RockMineMarkerControllerPtr MarkerPtr() { return game.Container().Get<IRockMineMarkerController>(); }

    // Builds a rock's object from the current settings, so a test that changes the settings does
    // so before calling this. The object stays inactive until the model holds the cell's rock;
    // otherwise the presenter would be enabled with nothing to show.
    RockPresenter& PresenterOf(Cell cell) {
        GameObject& root = game.Engine().CreateGameObject("Rock " + cell.ToString());
        root.SetActive(false);
        RockPresenter& presenter = BuildRockTemplate(root, settings);
        presenter.Model()->Set(game.Mine().RockAt(cell));
        root.SetActive(true);
        return presenter;
    }

    // Asks for activity in the hierarchy, so a button under an inactive parent counts as hidden
    // too.
    static bool MarkButtonShown(const RockPresenter& presenter) {
        return presenter.markButton->GetGameObject().ActiveInHierarchy();
    }

    // Declared first and therefore destroyed last, after the fixture has let go of its assets and
    // settings.
    Testing::GameFixture game;
    std::shared_ptr<ReactiveAssets::ReactiveAsset<IMineController>> mineAsset;
    std::shared_ptr<ReactiveAssets::ReactiveAsset<IRockMineMarkerController>> markerAsset;
    std::shared_ptr<ReactiveAssets::ReactiveAsset<bool>> scrolling = AssetOf<bool>(false);
    RockTemplateSettings settings;
};

TEST_F(MinePresenters, UnseenRocksShowFogUntilRevealedThenTheirFirstMatchingRule) {
    RockPresenter& dug = PresenterOf({0, -2});
    RockPresenter& side = PresenterOf({-1, -2});
    RockPresenter& deep = PresenterOf({0, -4});
    game.Step();

    // (0, -2) has the shaft to its north; (-1, -2) is seen but touches no
    // open side; (0, -4) is not seen yet.
    EXPECT_EQ(dug.spriteRenderer->sprite->name, "north");
    EXPECT_EQ(side.spriteRenderer->sprite->name, "plain");
    EXPECT_EQ(deep.spriteRenderer->sprite->name, "fog");
    EXPECT_FALSE(deep.gemSpriteRenderer->Enabled());
    EXPECT_TRUE(dug.gemSpriteRenderer->Enabled());
    // One cell is one world unit, so row -4 lies at exactly y = -4.
    EXPECT_EQ(deep.GetGameObject().GetComponent<Platform::Engine::Transform>()->Position().y, -4.0f);

    // Digging down to (0, -3) brings the deep rock to light: with the open
    // cell to its north it takes the "north" tile.
    game.BreakRock({0, -2});
    game.BreakRock({0, -3});
    game.Step();
    EXPECT_EQ(deep.spriteRenderer->sprite->name, "north");
    EXPECT_TRUE(deep.gemSpriteRenderer->Enabled());
}

TEST_F(MinePresenters, NoMatchingRuleKeepsTheTile) {
    // Without the catch-all rule, a seen rock with no open cell to its north matches nothing, and
    // the fog sprite stays. The sprite is read straight after activation, with no frame stepped.
    settings.tileRules = {{SolidSprite("north", NorthTile), Neighbours{.North = true}}};
    RockPresenter& side = PresenterOf({-1, -2});
    EXPECT_EQ(side.spriteRenderer->sprite->name, "fog");
}

TEST_F(MinePresenters, MarkButtonOnDiggableRocksAndBesideMarkedOnes) {
    RockPresenter& dug = PresenterOf({0, -2});
    RockPresenter& side = PresenterOf({-1, -2});
    // The three rocks lie side by side at distances 0, 1 and 2 from the one marked below. Marking
    // (0, -2) gives the button to (-1, -2) but must not spread as far as (-2, -2).
    RockPresenter& far = PresenterOf({-2, -2});
    game.Step();
    EXPECT_TRUE(MarkButtonShown(dug));
    EXPECT_FALSE(MarkButtonShown(side));
    EXPECT_FALSE(MarkButtonShown(far));

    game.MarkRock({0, -2});
    game.Step();
    EXPECT_TRUE(MarkButtonShown(side)) << "next to a marked rock, though not diggable yet";
    EXPECT_FALSE(MarkButtonShown(far));
}

TEST_F(MinePresenters, TapsCycleTheMarksThroughTheEventSystemButNotWhileScrolling) {
    // The camera is centred on the rock and shows y from -5 to 1, so the tap lands in the middle
    // of the view.
    Testing::WorldView view(game.Engine(), {0, -2}, 3);
    RockPresenter& rock = PresenterOf({0, -2});
    game.Step();
    const RockPtr model = game.Mine().RockAt({0, -2});
    // Steps a frame after queueing, so each tap has taken effect before the expectations that
    // follow.
    auto tap = [&] {
        view.Tap({0, -2, 0});
        game.Step();
    };

    tap();
    EXPECT_TRUE(game.Marker().DefaultMarkedRocks().Contains(model));
    EXPECT_TRUE(rock.defaultMark->Enabled());
    EXPECT_FALSE(rock.highPriorityMark->Enabled());

    // The full cycle is unmarked, default, high priority, unmarked. A tap counted during scrolling
    // would move the mark on to high priority one tap too early.
    scrolling->SetValue(true);
    tap();
    EXPECT_TRUE(game.Marker().DefaultMarkedRocks().Contains(model)) << "a drag of the camera marks nothing";
    scrolling->SetValue(false);

    tap();
    EXPECT_TRUE(game.Marker().HighPriorityMarkedRocks().Contains(model));
    EXPECT_FALSE(rock.defaultMark->Enabled());
    EXPECT_TRUE(rock.highPriorityMark->Enabled());
    tap();
    EXPECT_FALSE(game.Marker().IsMarked(model));
    EXPECT_FALSE(rock.defaultMark->Enabled());
    EXPECT_FALSE(rock.highPriorityMark->Enabled());
}

TEST_F(MinePresenters, PictureShowsFogOverUnseenCellsAndTheMarkOfAMarkedRock) {
    Testing::WorldView view(game.Engine(), {0, -3}, 3);
    std::vector<RockPresenter*> rocks;
    // Covers the whole mine: five columns by four rows, 20 presenters. The camera shows y from -6
    // to 0, so the lowest row is in view.
    for (int x = -2; x <= 2; ++x)
        for (int y = -2; y >= -5; --y) rocks.push_back(&PresenterOf({x, y}));
    game.MarkRock({0, -2});
    game.Step();
    // The picture is a snapshot, so it is taken after the step that applies the mark and before
    // the pixels are read.
    view.Draw();
    // A corner of the marked rock's tile shows its "north" tile, its centre
    // the mark; a deep rock is fogged all over.
    EXPECT_TRUE(Testing::Near(view.PixelAt({0.4f, -1.6f, 0}), NorthTile));
    // At 64 pixels per unit a 16-pixel mark reaches only 0.125 units from the centre. The sample
    // above, 0.4 units out on both axes, therefore misses it, while this one hits it.
    EXPECT_TRUE(Testing::Near(view.PixelAt({0, -2, 0}), DefaultMark));
    EXPECT_TRUE(Testing::Near(view.PixelAt({0, -5, 0}), Fog));
    // This point is 0.4 left of and 0.4 below the centre of (-1, -2), a seen rock with no open
    // cell to its north.
    EXPECT_TRUE(Testing::Near(view.PixelAt({-1.4f, -2.4f, 0}), PlainTile));
}

TEST_F(MinePresenters, GemShowsItsPictureOnItsCellWhileActive) {
    auto config = std::make_shared<CollectibleGemConfig>();
    config->Id = "currency-3";
    config->Sprite = "gems/fuel.png";
    CollectibleGemPtr gem = game.Gems().Create(config, Cell{1, -3});
    GameObject& root = game.Engine().CreateGameObject("Gem");
    root.SetActive(false);
    BuildCollectibleGemTemplate(root);
    auto& presenter = *root.GetComponent<CollectibleGemPresenter>();
    presenter.Model()->Set(gem);
    root.SetActive(true);
    EXPECT_TRUE(presenter.spriteRenderer->Enabled());
    EXPECT_EQ(presenter.spriteRenderer->sprite->name, "gems/fuel.png");
    const auto position = root.GetComponent<Platform::Engine::Transform>()->Position();
    EXPECT_EQ(position.x, 1.0f);
    EXPECT_EQ(position.y, -3.0f);
    // No frame is stepped after collecting: the presenter has to hide the picture as soon as the
    // gem changes.
    gem->Collect();
    EXPECT_FALSE(presenter.spriteRenderer->Enabled());
}

TEST_F(MinePresenters, HitFeedbackPlaysOnTheHitCellAndWhereARockBreaks) {
    GameObject& root = game.Engine().CreateGameObject("Feedback");
    root.SetActive(false);
    auto particlesAt = [&](const char* name) -> Platform::Engine::ParticleSystem& {
        GameObject& object = root.CreateChild(name);
        // The depth of -1 is there to be checked later: moving the particles to a cell must change
        // x and y and leave z alone.
        object.AddComponent<Platform::Engine::Transform>().SetPosition({0, 0, -1});
        return object.AddComponent<Platform::Engine::ParticleSystem>();
    };
    auto& feedback = root.AddComponent<Attacks::Presentation::RockHitFeedback>();
    feedback.hitParticles = particlesAt("Hit");
    feedback.deathParticles = particlesAt("Death");
    feedback.Model()->SetAsset(mineAsset);
    root.SetActive(true);
    EXPECT_EQ(feedback.FollowedRockCount(), static_cast<std::size_t>(game.Mine().ActiveRocks()->Count()));

    // Half a point of damage hits the rock without breaking it, so only the hit particles may
    // play.
    game.Mine().RockAt({1, -3})->Damage(0.5f);
    auto hitAt = feedback.hitParticles->GetComponent<Platform::Engine::Transform>()->Position();
    EXPECT_TRUE(feedback.hitParticles->IsPlaying());
    EXPECT_EQ(hitAt.x, 1.0f);
    EXPECT_EQ(hitAt.y, -3.0f);
    EXPECT_EQ(hitAt.z, -1.0f);
    EXPECT_FALSE(feedback.deathParticles->IsPlaying());

    game.BreakRock({0, -2});
    auto deathAt = feedback.deathParticles->GetComponent<Platform::Engine::Transform>()->Position();
    EXPECT_TRUE(feedback.deathParticles->IsPlaying());
    EXPECT_EQ(deathAt.y, -2.0f);
    // Compared again after the break, because the set of followed rocks has to keep in step with
    // the mine's active rocks.
    EXPECT_EQ(feedback.FollowedRockCount(), static_cast<std::size_t>(game.Mine().ActiveRocks()->Count()));
}

TEST_F(MinePresenters, BeetleShowsOnItsHostRockWithItsHealth) {
    GameObject& root = game.Engine().CreateGameObject("Beetle");
    root.SetActive(false);
    // The presenter sits on the root and switches this child, so hiding the body does not
    // deactivate the presenter that must show it again.
    GameObject& body = root.CreateChild("Body");
    auto& transform = body.AddComponent<Platform::Engine::Transform>();
    auto& handler = body.AddComponent<ActiveAnimations::ActiveHandler>();
    auto& presenter = root.AddComponent<CrystalBeetlePresenter>();
    presenter.beetleActiveHandler = handler;
    presenter.beetlePosition = transform;
    presenter.Model()->SetAsset(AssetOf<ICrystalBeetleController>(game.Container().Get<ICrystalBeetleController>()));
    root.SetActive(true);
    game.Step();
    EXPECT_FALSE(body.ActiveSelf());

    // Until this spawn the beetle has no host and its body stays inactive. Afterwards the body
    // must take the host's cell, (1, -2), as its position.
    game.Beetle().OnSpawned(game.Mine().RockAt({1, -2}));
    game.StepFrames(2);
    EXPECT_TRUE(body.ActiveSelf());
    EXPECT_EQ(transform.Position().x, 1.0f);
    EXPECT_EQ(transform.Position().y, -2.0f);
}

}  // namespace
}  // namespace Halvex::Cragwight::Mine::Presentation
